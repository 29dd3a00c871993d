#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/Geometry.h"

namespace tessaline {

MATCHER_P2(WithinDistance, point, distance,
           fmt::format("is within {} of ({}, {}, {})", distance, point.x, point.y, point.z)) {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, point) <= distance;
}

/// Matches a Vec3 that differs from `point` by no more than rounding.
inline auto Near(Vec3 point, float distance = 0.01f) {
    return WithinDistance(point, distance);
}

}  // namespace tessaline
