/*
 * Moves a clock to the times in a server's reply, working on a copy until all of them are read and
 * bounded, so that a bad one leaves the clock as it was.
 */
#include "transport/ServerClock.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace tessaline {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kWeek = 7 * kDay;
constexpr std::int64_t kYear9000 = 221845392000;

/// Bounded, so that callers can count on from it, subtract it and write it as a date.
std::int64_t RequiredTime(const Document& reply, std::string_view name) {
    const std::int64_t time = Required(FindInteger(reply, name));
    if (time < 0 || time > kYear9000) throw BadReply();
    return time;
}

bool Move(std::int64_t& end, std::int64_t to) {
    return std::exchange(end, to) != to;
}

}  // namespace

void ApplyServerTime(ServerClock& clock, Document& reply) {
    ServerClock next = clock;
    next.cursertime = RequiredTime(reply, "systime");
    const bool newDay = Move(next.day_end, RequiredTime(reply, "dend"));
    const bool newWeek = Move(next.week_end, RequiredTime(reply, "wend"));
    // When the end moves from 86400 to 172800, day_end_last becomes 86400; an unmoved end leaves
    // it alone.
    if (newDay) next.day_end_last = next.day_end - kDay;
    if (newWeek) next.week_end_last = next.week_end - kWeek;
    // The right side of an assignment is evaluated first, so a bad "mend" throws before the member
    // is created.
    if (reply.contains("mend")) reply["isMonthReset"] = Move(next.month_end, RequiredTime(reply, "mend"));
    reply["isDayReset"] = newDay;
    reply["isWeekReset"] = newWeek;
    clock = next;
}

}  // namespace tessaline
