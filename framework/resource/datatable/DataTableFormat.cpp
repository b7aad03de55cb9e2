#include "framework/resource/datatable/DataTableFormat.h"

#include "base/Stream.h"
#include "base/Text.h"
#include "framework/core/Require.h"
#include "framework/core/ZellLog.h"
#include "framework/core/utility/StringExtension.h"
#include "framework/resource/datatable/BaseDataTable.h"

namespace ZellFramework::DataTableFormat {
namespace {

constexpr std::size_t kLongestRowLength = 5;

/// Cuts one binary row off the front.
Base::ByteView TakeRow(Base::ByteView& bytes) {
    Base::MemoryStream head(bytes.first(std::min(bytes.size(), kLongestRowLength)));
    const std::int32_t length = head.Read7BitEncodedInt32();
    const Base::ByteView rest = bytes.subspan(head.Position());
    Require(length >= 0 && length <= std::ssize(rest), "行数据长度 {0} 超出剩余的 {1} 字节", length, rest.size());
    bytes = rest.subspan(length);
    return rest.first(length);
}

} // namespace

bool ParseText(BaseDataTable& table, std::string_view text, const Base::UserData& userData) {
    try {
        text = Base::Text::WithoutByteOrderMark(text);
        for (std::size_t position = 0; const auto line = StringExtension::ReadLine(text, position);) {
            if (!line->starts_with('#') && !table.AddDataRow(*line, userData)) {
                ZellLog::Warning("无法解析行数据 '{0}'.", *line);
                return false;
            }
        }
        return true;
    } catch (const std::exception& error) {
        ZellLog::Warning("无法解析字符串类型的行数据，原因 '{0}'.", error);
        return false;
    }
}

bool ParseBinary(BaseDataTable& table, Base::ByteView bytes, const Base::UserData& userData) {
    try {
        while (!bytes.empty()) {
            if (!table.AddDataRow(TakeRow(bytes), userData)) {
                ZellLog::Warning("无法解析byte[]的行数据");
                return false;
            }
        }
        return true;
    } catch (const std::exception& error) {
        ZellLog::Warning("无法解析byte[]的行数据，原因 '{0}'.", error);
        return false;
    }
}

} // namespace ZellFramework::DataTableFormat
