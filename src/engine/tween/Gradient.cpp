/*
 * Finds the two keys around a place and mixes their colours by distance.
 */
#include "engine/tween/Gradient.h"

#include <algorithm>

namespace tessaline {

Color Gradient::Evaluate(float place) const {
    if (keys.empty()) return kWhite;
    // The first key beyond `place`, so the divisor below stays above zero even where keys share a
    // place.
    const auto next = std::ranges::upper_bound(keys, place, {}, &Key::place);
    if (next == keys.begin()) return next->color;
    const Key& previous = next[-1];
    if (next == keys.end()) return previous.color;
    return Mix(previous.color, next->color, (place - previous.place) / (next->place - previous.place));
}

}  // namespace tessaline
