/*
 * Converts between Unix seconds, calendar dates in the local time zone and text. Date questions go
 * through LocalDate and ParseDate to a year_month_day, so the time of day plays no part in the
 * comparison. Length formatting is separate: Split divides a count of seconds and the two
 * GetTimeFormat methods lay out the result. Times without a usable date and malformed text throw
 * rather than return a default.
 */
#include <fmt/core.h>
#include <re2/re2.h>

#include <ctime>
#include <stdexcept>

#include "engine/platform/Time.h"
#include "framework/util/Tool.h"

namespace tessaline {
namespace {

using Date = std::chrono::year_month_day;

// Does not check the date; a caller with outside values must ask ok(), as ParseDate does.
Date MakeDate(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::tm LocalTime(std::time_t unixSeconds) {
    // tm_year counts from 1900, so the bounds admit the years 1 to 9999, which fit the four digits
    // of the formats here.
    std::tm time{};
    if (!localtime_r(&unixSeconds, &time) || time.tm_year < 1 - 1900 || time.tm_year > 9999 - 1900)
        throw std::out_of_range(fmt::format("the time {} has no date", unixSeconds));
    return time;
}

Date LocalDate(std::time_t unixSeconds) {
    const std::tm time = LocalTime(unixSeconds);
    return MakeDate(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday);
}

Date ParseDate(std::string_view text) {
    static const RE2 form(R"((\d{4})-(\d\d)-(\d\d)-(?:[01]\d|2[0-3]):[0-5]\d:[0-5]\d)");
    int year = 0, month = 0, day = 0;
    // The pattern bounds the clock time but cannot know month lengths, so ok() turns away
    // 2023-02-30. Year 0 needs its own test because chrono accepts it.
    if (!RE2::FullMatch(text, form, &year, &month, &day) || year == 0 || !MakeDate(year, month, day).ok())
        throw std::invalid_argument(fmt::format("\"{}\" is not a time in the form yyyy-MM-dd-HH:mm:ss", text));
    return MakeDate(year, month, day);
}

// The seconds are text so that they can carry the sign of a negative count.
struct Duration {
    double minutes;
    std::string seconds;
};

/// Anything below a minute, however far, is all seconds.
Duration Split(std::int64_t count) {
    // A float holds whole numbers exactly up to 16777216; longer counts may be rounded. 3725
    // splits into 62 and "05", and -75 into 0 and "-75".
    const double total = static_cast<float>(count);
    if (total < 0) return {0, fmt::format("-{:02.0f}", -total)};
    return {std::floor(total / 60), fmt::format("{:02.0f}", std::fmod(total, 60))};
}

}  // namespace

std::int64_t Tool::GetDateTimeNow() {
    return Time::UnixSeconds();
}

bool Tool::IsToday(std::string_view date) {
    // Empty text means no date and must be caught first, as ParseDate would throw on it.
    return !date.empty() && ParseDate(date) == LocalDate(GetDateTimeNow());
}

bool Tool::IsToMonth(std::string_view date) {
    if (date.empty()) return false;
    const Date then = ParseDate(date), today = LocalDate(GetDateTimeNow());
    // The year is compared too, or the same month of another year would pass.
    return then.year() == today.year() && then.month() == today.month();
}

std::string Tool::ConvertLongToDateTime(std::int64_t timeStamp) {
    const std::tm time = LocalTime(timeStamp);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                       time.tm_hour, time.tm_min, time.tm_sec);
}

// Counts midnights rather than spans of 24 hours: from 23:59 to 00:01 the next day is 1. The
// result is negative when the end lies on an earlier day.
int Tool::GetDaysDifference(std::int64_t startTime, std::int64_t endTime) {
    using std::chrono::sys_days;
    return static_cast<int>((sys_days(LocalDate(endTime)) - sys_days(LocalDate(startTime))).count());
}

// 3725 gives "1:02:05": 62 minutes are one hour and 2, and only the hours go without padding.
std::string Tool::GetTimeFormat(std::int64_t second) {
    const auto [minutes, seconds] = Split(second);
    return fmt::format("{:.0f}:{:02.0f}:{}", std::floor(minutes / 60), std::fmod(minutes, 60), seconds);
}

// Minutes are not folded into hours, so 3725 gives "62:05".
std::string Tool::GetTimeFormat2(std::int64_t second) {
    const auto [minutes, seconds] = Split(second);
    return fmt::format("{:.0f}:{}", minutes, seconds);
}

Random Tool::SeededFromClock() {
    // The seed is the clock's tick count, so two calls within one tick get the same seed.
    return Random(Time::WallClock().time_since_epoch().count());
}

}  // namespace tessaline
