#include "engine/physics/RoundedBox.h"

#include <limits>

namespace tessaline {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

Affine ToWorld(const RoundedBox& box) {
    return {box.axis, {-box.axis.y, box.axis.x}, box.center};
}

/// A world direction along the box's own axes.
Vec2 InOwnAxes(const RoundedBox& box, Vec2 direction) {
    return {glm::dot(direction, ToWorld(box).x), glm::dot(direction, ToWorld(box).y)};
}

/// The widest gap between the inner boxes along any of their axes. It is exact when they overlap.
Separation WidestGap(const RoundedBox& a, const RoundedBox& b) {
    Separation widest{{}, -kFar};
    for (const Vec2& axis : {ToWorld(a).x, ToWorld(a).y, ToWorld(b).x, ToWorld(b).y}) {
        const auto reach = [axis](const RoundedBox& box) {
            return glm::dot(glm::abs(InOwnAxes(box, axis)), box.halfSize);
        };
        const float apart = glm::dot(b.center - a.center, axis), gap = std::abs(apart) - reach(a) - reach(b);
        if (gap > widest.distance) widest = {apart < 0 ? -axis : axis, gap};
    }
    return widest;
}

/// The shortest way from a corner of one inner box to the other.
Vec2 ShortestWay(const RoundedBox& from, const RoundedBox& to) {
    Vec2 shortest{kFar};
    for (const Vec2& corner : Rect{-from.halfSize, from.halfSize}.Corners()) {
        const Vec2 start = InOwnAxes(to, ToWorld(from)(corner) - to.center);
        const Vec2 way = ToWorld(to).Direction(glm::clamp(start, -to.halfSize, to.halfSize) - start);
        if (glm::length(way) < glm::length(shortest)) shortest = way;
    }
    return shortest;
}

}  // namespace

Separation Separate(const RoundedBox& a, const RoundedBox& b) {
    Separation inner = WidestGap(a, b);
    if (inner.distance > 0.01f) {
        const Vec2 there = ShortestWay(a, b), back = ShortestWay(b, a);
        const Vec2 way = glm::length(there) < glm::length(back) ? there : -back;
        inner = {glm::normalize(way), glm::length(way)};
    }
    return {inner.direction, inner.distance - a.radius - b.radius};
}

}  // namespace tessaline
