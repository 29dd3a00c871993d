#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace tessaline {

/// Keeps rigid bodies out of solid colliders, and keeps track of which colliders touch.
class Collisions {
public:
    static Collisions& Current();

    /// After each fixed step: pushes the bodies apart, then reports the contacts that are new.
    void Update();

private:
    using Pair = std::pair<Handle<Collider2D>, Handle<Collider2D>>;

    std::vector<Pair> touching_;
};

}  // namespace tessaline
