/*
 * Turns keys into a value over time, with a smoothstep from each key to the next.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace tessaline {
namespace {

float TimeOf(Vec2 key) {
    return key.x;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key later than `time`, so the two keys blended below never share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, TimeOf);
    if (next == keys.begin()) return next->y;
    const Vec2& previous = next[-1];
    if (next == keys.end()) return previous.y;
    return std::lerp(previous.y, next->y, glm::smoothstep(previous.x, next->x, time));
}

void FieldCodec<Curve>::Read(Curve& curve, const FieldReader& reader) {
    FieldCodec<std::vector<Vec2>>::Read(curve.keys, reader);
    // The binary search in Evaluate relies on this order; equal times pass.
    if (!std::ranges::is_sorted(curve.keys, {}, TimeOf)) reader.Fail("must list its keys by rising time");
}

}  // namespace tessaline
