#pragma once

#include "engine/scene/Geometry.h"

namespace tessaline {

/// All points within `radius` of a turned box: a box with no radius, a capsule with a box of no width.
struct RoundedBox {
    Vec2 center;
    /// The box's own x axis, of length 1.
    Vec2 axis{1, 0};
    Vec2 halfSize;
    float radius = 0;
};

struct Separation {
    /// From the first shape towards the second, of length 1.
    Vec2 direction;
    /// Negative by as much as they overlap.
    float distance;
};

Separation Separate(const RoundedBox& a, const RoundedBox& b);

}  // namespace tessaline
