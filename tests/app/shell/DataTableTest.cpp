/*
 * Feeds sound rows to a data table through the text and the binary parser, and checks which rows
 * the table then holds and in what order. Rows that break the format must make the parser return
 * false. Every test starts with a table of its own, which the parsers fill and the typed view
 * reads.
 */
#include "app/shell/services/tables/DataRows.h"
#include "framework/resource/datatable/BaseDataTable.h"
#include "framework/resource/datatable/DataTableFormat.h"

#include <gmock/gmock.h>

namespace GM {
namespace {

using namespace ZellFramework;
using namespace std::string_view_literals;

class DataTableTest : public testing::Test {
protected:
    DataTableTest() { Base::TypeRegistry::Register<DRSound>(); }

    std::vector<int> Ids() {
        std::vector<int> ids;
        std::ranges::transform(rows.GetAllDataRows(), std::back_inserter(ids), &DRSound::Id);
        return ids;
    }

    BaseDataTable table{Base::Type::Of<DRSound>(), ""};
    // A view of the table above, which must therefore be declared first.
    const IDataTable<DRSound>& rows = *table.Typed<DRSound>();
};

TEST_F(DataTableTest, ReadsTextInFileOrder) {
    // The text opens with a byte order mark and mixes CRLF, a lone CR and LF as line ends, with a
    // blank line and no end on the last row. A line that starts with # is skipped, but a space
    // before the # makes it a row, so id 2 is read.
    ASSERT_TRUE(DataTableFormat::ParseText(table, "\xEF\xBB\xBF#\tId\r\n\r\n"
                                                  "\t5\tremark\t\"\"a.ogg\"\t-3\ttRUE\t0.5\t0\t100\tspare\r"
                                                  " #\t2\t\tb\t0\tFalse\t1\t0\t1\n"
                                                  "\t9\t\tc\t0\tFalse\t1\t0\t1"));
    EXPECT_THAT(Ids(), testing::ElementsAre(5, 2, 9));
    const DRSound& row = *rows.GetDataRow(5);
    EXPECT_EQ(std::tie(row.AssetName, row.Priority, row.Loop, row.Volume), std::tuple("a.ogg", -3, true, 0.5F));
    // Both 2 and 9 do not loop; the search gives the first in file order.
    EXPECT_EQ(rows.GetDataRow([](const DRSound& each) { return !each.Loop; })->Id(), 2);
    EXPECT_EQ(rows.GetDataRows([](const DRSound& a, const DRSound& b) { return a.Id() > b.Id(); }).at(0)->Id(), 9);

    table.RemoveDataRow(9);
    EXPECT_EQ(rows.MaxIdDataRow()->Id(), 5);
    table.RemoveDataRow(2);
    table.RemoveDataRow(5);
    EXPECT_EQ(rows.MinIdDataRow(), nullptr);
}

TEST_F(DataTableTest, ABadRowFailsTheTableAndKeepsThoseBeforeIt) {
    // In turn: an id already taken, 1 in place of True, a column too few, a fraction for a whole
    // number, and an id of 2 to the power 32, too large for 32 bits.
    for (const char* bad : {"\t1\t\ttwice\t0\tTrue\t1\t0\t1", "\t2\t\ta\t0\t1\t1\t0\t1", "\t2\t\ta\t0\tTrue\t1\t0",
                            "\t2\t\ta\t0.5\tTrue\t1\t0\t1", "\t4294967296\t\ta\t0\tTrue\t1\t0\t1"}) {
        table.RemoveAllDataRows();
        EXPECT_FALSE(DataTableFormat::ParseText(table, std::string("\t1\t\tfirst\t0\tTrue\t1\t0\t1\n") + bad)) << bad;
        EXPECT_THAT(Ids(), testing::ElementsAre(1));
        EXPECT_EQ(rows.GetDataRow(1)->AssetName, "first");
    }
}

TEST_F(DataTableTest, ReadsBinaryRowsAndNothingBeyondThem) {
    // The sv suffix keeps the zero bytes; as a plain C string the row would end at the first of
    // them.
    constexpr std::string_view kRow = "\x12\xAC\x02\x01z\x07\x02\0\0\0\x3F\0\0\0\0\0\0\0\0"sv;
    ASSERT_TRUE(DataTableFormat::ParseBinary(table, Base::AsBytes(kRow)));
    const DRSound& row = *rows.GetDataRow(300);
    EXPECT_EQ(std::tie(row.AssetName, row.Priority, row.Loop, row.Volume), std::tuple("z", 7, true, 0.5F));

    // The first of these is the good row, 19 bytes long, without its last byte.
    for (const std::string_view bad : {kRow.substr(0, 18), "\xFF\xFF\xFF\xFF\x0F"sv, "\x03\x01\x7Fz"sv}) {
        table.RemoveAllDataRows();
        EXPECT_FALSE(DataTableFormat::ParseBinary(table, Base::AsBytes(bad)));
    }
}

} // namespace
} // namespace GM
