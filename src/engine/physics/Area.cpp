#include "engine/physics/Area.h"

#include "engine/scene/Roster.h"

namespace tessaline {

Rect Area::WorldBounds() const {
    const Rect bounds = Object().ToWorld().Bounds({offset - size * 0.5f, offset + size * 0.5f});
    // On a fine grid, so that rounding errors open no gap between neighbours.
    const auto snap = [](Vec2 point) { return glm::round(point * 16.f) / 16.f; };
    return {snap(bounds.min), snap(bounds.max)};
}

void Area::OnEnable() {
    Roster<Area>::Add(*this);
}
void Area::OnDisable() {
    Roster<Area>::Remove(*this);
}

}  // namespace tessaline
