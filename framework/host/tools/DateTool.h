#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Time stamps count from 1970-01-01 00:00:00 UTC: in seconds, or in milliseconds for the "Long" forms.
namespace ZellStage::Runtime::ZellTools::DateTool {

/// A moment on the local calendar and clock.
struct LocalTime {
    int year = 1970;
    int month = 1; ///< From 1.
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// Fills in yyyy, MM, dd, HH, mm, ss and fff; the rest of the pattern stays.
    [[nodiscard]] std::string ToString(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;
    bool operator==(const LocalTime&) const = default;
};

[[nodiscard]] LocalTime Now();
[[nodiscard]] std::int64_t NowTimeStamp();
/// Of the local midnight that began today.
[[nodiscard]] std::int64_t TodayTimeStamp();

[[nodiscard]] std::int64_t DateTimeToTimeStamp(const LocalTime& time);
[[nodiscard]] std::int64_t DateTimeToLongTimeStamp(const LocalTime& time);
/// These throw outside the years 1 to 9999.
[[nodiscard]] LocalTime TimeStampToDateTime(std::int64_t seconds);
[[nodiscard]] LocalTime LongTimeStampToDateTime(std::int64_t milliseconds);

/// Now, in seconds or else milliseconds, rounded to the nearest.
[[nodiscard]] std::string GetTimeStampStr(bool inSeconds);

/// The quarter of the year, 1 to 4.
[[nodiscard]] int CurrentSeason();

} // namespace ZellStage::Runtime::ZellTools::DateTool
