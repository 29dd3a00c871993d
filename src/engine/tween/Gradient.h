#pragma once

#include <vector>

#include "engine/scene/Geometry.h"

namespace tessaline {

/// Colours along a line, blended evenly from each to the next.
struct Gradient {
    struct Key {
        float place;
        Color color;
    };

    /// By rising place.
    std::vector<Key> keys;

    /// Holds the first and last colours beyond the ends; white without keys.
    Color Evaluate(float place) const;
};

}  // namespace tessaline
