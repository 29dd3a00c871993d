#pragma once

#include "engine/scene/SceneObject.h"

namespace tessaline {

/// The object of the front-most graphic that catches the pointer at a pixel; none when nothing does.
Handle<SceneObject> HitTest(Vec2 screenPosition);

/// False inside a canvas group that is not interactable.
bool TakesInput(const SceneObject& object);

}  // namespace tessaline
