#include "engine/FramePace.h"

#include <algorithm>

namespace tessaline {

double FramePace::Rest(double secondsUntilDue, bool inSight) {
    if (!inSight || secondsUntilDue >= kNeverDue) return kNeverDue;
    return std::clamp(secondsUntilDue, 0.0, kLongestRest);
}

FramePace::Frame FramePace::After(double sinceLast, double rested, double frameSeconds) {
    if (rested <= 0) return {sinceLast, 0};
    const double seconds = std::max(sinceLast - rested, std::min(sinceLast, frameSeconds));
    return {seconds, sinceLast - seconds};
}

}  // namespace tessaline
