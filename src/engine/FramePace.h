#pragma once

#include "engine/scene/Wakeup.h"

namespace tessaline {

/// Rests are cut at a day, so that the clocks' sums stay far from overflowing.
inline constexpr double kLongestRest = 24 * 60 * 60;

/// How a loop that sleeps while nothing is due paces its frames. The window's loop and the driver both take their
/// timing from here, so what the tests play is what the window does.
struct FramePace {
    /// Seconds to sleep once a frame's slot has come, something being due `secondsUntilDue` from then: 0 for none,
    /// kNeverDue to wait for what comes from outside. A window out of sight shows nothing, so only what comes from
    /// outside wakes it; what fell due meanwhile runs in the frame that comes then, as after any rest.
    static double Rest(double secondsUntilDue, bool inSight);

    struct Frame {
        double seconds, slept;
    };
    /// A frame `sinceLast` seconds after the last one, the loop having slept `rested` of them. The frame's own time is
    /// what it would be in a loop that never sleeps, a frame's length after a rest; the rest counts as sleep, never as
    /// the time of a frame.
    static Frame After(double sinceLast, double rested, double frameSeconds);
};

}  // namespace tessaline
