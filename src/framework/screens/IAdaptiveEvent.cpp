/*
 * Fits an object to the reference size on large displays only.
 */
#include "framework/screens/IAdaptiveEvent.h"

#include "engine/platform/Screen.h"

namespace tessaline {

void IAdaptiveEvent::Adaptive(SceneObject& obj) {
    constexpr float kTabletInches = 7;
    // Compares diagonals in pixels: at 160 dots per inch, the limit is 1120.
    if (glm::length(Vec2(Screen::Size())) < kTabletInches * Screen::DotsPerInch()) return;
    obj.SetPlacement({.size = Screen::kReferenceSize, .scale = obj.LocalScale(), .rotation = obj.LocalRotation()});
    obj.SetLocalPosition(Vec3{0});
}

}  // namespace tessaline
