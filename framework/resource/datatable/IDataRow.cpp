#include "framework/resource/datatable/IDataRow.h"

#include "framework/core/ZellLog.h"

namespace ZellFramework {

bool BaseDataRow::ParseDataRow(std::string_view /*dataRowString*/, const Base::UserData& /*userData*/) {
    ZellLog::Warning("未实现方法 ParseDataRow(string dataRowString, object userData)");
    return false;
}

bool BaseDataRow::ParseDataRow(Base::ByteView /*dataRowBytes*/, const Base::UserData& /*userData*/) {
    ZellLog::Warning("未实现方法 ParseDataRow(byte[] dataRowBytes, int startIndex, int length, object userData)");
    return false;
}

} // namespace ZellFramework
