/*
 * Formats a feedback record as one line of Chinese text, with its time made readable where it can
 * be.
 */
#include "tools/testscenes/SectionRecords.h"

#include "base/Text.h"
#include "framework/host/tools/DateTool.h"

namespace BK6 {
namespace {

std::string TimeText(const std::string& unixSeconds) {
    const auto seconds = Base::Text::Parse<std::int64_t>(unixSeconds);
    try {
        return seconds ? ZellStage::Runtime::ZellTools::DateTool::TimeStampToDateTime(*seconds).ToString()
                       : unixSeconds;
    } catch (const Base::Error&) {
        return unixSeconds; // Beyond the calendar.
    }
}

} // namespace

std::string FeedbackInfo::ToString() const {
    // The type is not a field of its own: an empty audio_path means text, and any other value
    // means audio.
    return Base::Format("建议标题：{0}，入口：{1}，类型{2}，征集人：{3}，征集时间：{4}", title, entrance,
                        audio_path.empty() ? "文本" : "音频", name, TimeText(add_time));
}

} // namespace BK6
