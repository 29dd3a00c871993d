#pragma once

#include "engine/scene/Fields.h"

namespace tessaline {

/// A value over time, through keys that it leaves and reaches level. Templates write [[time, value], …].
struct Curve {
    /// By rising time.
    std::vector<Vec2> keys;

    /// Holds the first and last values beyond the ends; 0 without keys.
    float Evaluate(float time) const;
};

template <>
struct FieldCodec<Curve> {
    static void Read(Curve& curve, const FieldReader& reader);
};

}  // namespace tessaline
