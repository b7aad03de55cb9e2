#include "app/shell/services/tables/DataRows.h"
#include "framework/resource/datatable/BaseDataTable.h"
#include "framework/resource/datatable/DataTableFormat.h"

#include <cstdlib>

/// Reads the input as a table of sounds, whose rows have every kind of column, in both formats.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ZellFramework;
    Base::TypeRegistry::Register<GM::DRSound>();
    BaseDataTable table(Base::Type::Of<GM::DRSound>(), "");
    DataTableFormat::ParseText(table, Base::AsText({data, size}));
    DataTableFormat::ParseBinary(table, Base::ByteView(data, size));

    // Whatever was kept must come out again in order.
    for (int left = table.Count(); left > 0; --left) {
        if (table.MinIdDataRow()->Id() > table.MaxIdDataRow()->Id() ||
            !table.RemoveDataRow(table.MinIdDataRow()->Id())) {
            std::abort();
        }
    }
    return 0;
}
