/*
 * Parses a table row from a text line or from bytes through one reader interface. ParseDataRow
 * makes the reader for its format, takes the id and hands the reader to the row's ReadColumns.
 * Each read moves on to the next column, so the order of the calls is the format.
 */
#include "app/shell/services/tables/DataRow.h"

#include "base/Stream.h"
#include "base/Text.h"
#include "framework/core/Require.h"

#include <bit>

namespace GM {
namespace {

using ZellFramework::Require;

// Holds views into the line, which must outlive the reader.
class TextColumns final : public ColumnReader {
public:
    explicit TextColumns(std::string_view line) : m_Line(line), m_Columns(Base::Text::Split(line, '\t')) {}

    void Skip() { ++m_Next; }

private:
    void Read(int& column) override { column = Number<int>(); }
    void Read(float& column) override { column = Number<float>(); }
    void Read(std::string& column) override { column = Take(); }
    void Read(bool& column) override {
        const std::string text = Base::Text::ToLower(Base::Text::Trim(Take()));
        // Take has moved on already, hence the minus one; the messages count columns from 0.
        Require(text == "true" || text == "false", "第 {0} 列不是True或False: {1}", m_Next - 1, m_Line);
        column = text == "true";
    }

    template <class T>
    T Number() {
        const std::optional<T> number = Base::Text::Parse<T>(Take());
        Require(number, "第 {0} 列不是数字: {1}", m_Next - 1, m_Line);
        return *number;
    }

    std::string_view Take() {
        Require(m_Next < m_Columns.size(), "缺少第 {0} 列: {1}", m_Next, m_Line);
        return Base::Text::Trim(m_Columns[m_Next++], "\"");
    }

    std::string_view m_Line;
    std::vector<std::string_view> m_Columns;
    std::size_t m_Next = 0;
};

class BinaryColumns final : public ColumnReader {
public:
    explicit BinaryColumns(Base::ByteView bytes) : m_Stream(bytes) {}

private:
    // 300, for instance, is stored as the bytes AC 02, low seven bits first.
    void Read(int& column) override { column = m_Stream.Read7BitEncodedInt32(); }
    void Read(float& column) override { column = std::bit_cast<float>(m_Stream.ReadLittleEndian<std::uint32_t>()); }
    void Read(bool& column) override { column = m_Stream.ReadLittleEndian<std::uint8_t>() != 0; }
    void Read(std::string& column) override {
        // The length read first counts bytes, not characters.
        column = Base::AsText(m_Stream.ReadBytes(m_Stream.Read7BitEncodedInt32()));
    }

    Base::MemoryStream m_Stream;
};

} // namespace

bool DataRow::ParseDataRow(std::string_view dataRowString, const Base::UserData& /*userData*/) {
    // With the columns "", "7", "note", "Boss" the id is 7 and ReadColumns starts at "Boss",
    // column 3. Columns beyond those it reads are ignored.
    TextColumns read(dataRowString);
    read.Skip();
    read(m_Id);
    read.Skip();
    ReadColumns(read);
    return true;
}

bool DataRow::ParseDataRow(Base::ByteView dataRowBytes, const Base::UserData& /*userData*/) {
    BinaryColumns read(dataRowBytes);
    read(m_Id);
    ReadColumns(read);
    return true;
}

} // namespace GM
