#include "framework/host/tools/DateTool.h"

#include "base/Text.h"
#include "framework/core/Require.h"

#include <chrono>
#include <ctime>

namespace ZellStage::Runtime::ZellTools::DateTool {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr std::int64_t kStartOfYear1 = -62'135'596'800;
constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;

auto SinceEpoch() {
    return std::chrono::system_clock::now().time_since_epoch();
}

} // namespace

std::string LocalTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> parts[] = {{"yyyy", year}, {"MM", month},  {"dd", day},         {"HH", hour},
                                                      {"mm", minute}, {"ss", second}, {"fff", millisecond}};
    std::string text(pattern);
    for (const auto& [letters, number] : parts) {
        text = Base::Text::Replace(text, letters, Base::Format(Base::Format("{{0:D{0}}}", letters.size()), number));
    }
    return text;
}

LocalTime Now() {
    return LongTimeStampToDateTime(std::chrono::duration_cast<milliseconds>(SinceEpoch()).count());
}

std::int64_t NowTimeStamp() {
    return std::chrono::duration_cast<seconds>(SinceEpoch()).count();
}

std::int64_t TodayTimeStamp() {
    const LocalTime now = Now();
    return DateTimeToTimeStamp({now.year, now.month, now.day});
}

std::int64_t DateTimeToTimeStamp(const LocalTime& time) {
    return DateTimeToLongTimeStamp(time) / 1000;
}

std::int64_t DateTimeToLongTimeStamp(const LocalTime& time) {
    std::tm fields{.tm_sec = time.second,
                   .tm_min = time.minute,
                   .tm_hour = time.hour,
                   .tm_mday = time.day,
                   .tm_mon = time.month - 1,
                   .tm_year = time.year - 1900,
                   .tm_isdst = -1};
    return std::int64_t{std::mktime(&fields)} * 1000 + time.millisecond;
}

LocalTime TimeStampToDateTime(std::int64_t seconds) {
    ZellFramework::Require(seconds >= kStartOfYear1 && seconds <= kEndOfYear9999, "{0} is not a time stamp", seconds);
    const std::time_t moment = seconds;
    std::tm fields{};
    localtime_r(&moment, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

LocalTime LongTimeStampToDateTime(std::int64_t milliseconds) {
    const int rest = static_cast<int>(milliseconds % 1000);
    LocalTime time = TimeStampToDateTime(milliseconds / 1000 - (rest < 0 ? 1 : 0));
    time.millisecond = rest < 0 ? rest + 1000 : rest;
    return time;
}

std::string GetTimeStampStr(bool inSeconds) {
    return std::to_string(inSeconds ? std::chrono::round<seconds>(SinceEpoch()).count()
                                    : std::chrono::round<milliseconds>(SinceEpoch()).count());
}

int CurrentSeason() {
    return (Now().month + 2) / 3;
}

} // namespace ZellStage::Runtime::ZellTools::DateTool
