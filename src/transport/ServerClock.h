#pragma once

#include <cstdint>

#include "transport/Document.h"

namespace tessaline {

/// A server's time and the ends of its periods, in Unix seconds.
struct ServerClock {
    std::int64_t cursertime = 0;
    std::int64_t day_end = 0;
    std::int64_t day_end_last = 0;
    std::int64_t week_end = 0;
    std::int64_t week_end_last = 0;
    std::int64_t month_end = 0;
};

/// Takes the times from a server-time reply, and marks in the reply which ends have moved: "isDayReset",
/// "isWeekReset" and, if it has a month's end, "isMonthReset". Throws BadReply before it changes anything.
void ApplyServerTime(ServerClock& clock, Document& reply);

}  // namespace tessaline
