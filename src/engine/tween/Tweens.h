#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

// Each goes from the value its target has when it starts, and is owned by that target.

namespace tessaline {

class CanvasGroup;
class Graphic;

enum class Axis { X, Y, Z };

Tween Move(SceneObject& object, Vec3 worldPosition, float seconds);
Tween MoveLocal(SceneObject& object, Vec3 position, float seconds);
/// Leaves the other two axes alone.
Tween MoveLocal(SceneObject& object, Axis axis, float position, float seconds);
/// To a local position, in `jumps` arcs that rise `height` above the straight way.
Tween JumpLocal(SceneObject& object, Vec3 position, float height, int jumps, float seconds);
/// Through world waypoints on a Catmull-Rom curve, at an even pace measured over `resolution` steps for each.
Tween MoveAlong(SceneObject& object, std::vector<Vec3> waypoints, float seconds, int resolution = 10);

Tween Scale(SceneObject& object, Vec3 scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);
Tween Resize(SceneObject& object, Vec2 size, float seconds);

/// To a local angle, the short way round.
Tween Rotate(SceneObject& object, float degrees, float seconds);
/// Turns the whole amount: 360 is a full turn.
Tween RotateBy(SceneObject& object, float degrees, float seconds);

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);

}  // namespace tessaline
