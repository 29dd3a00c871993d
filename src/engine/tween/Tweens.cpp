/*
 * Builds the ready-made tweens. Each hands Tween a function that reads the target's value when
 * play begins, after any delay, and returns another that writes the value for a share t. These
 * functions hold the target by reference, which works because the target is also the owner, and a
 * tween stops applying once its owner is gone.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace tessaline {
namespace {

// At t == 1 it writes `to` itself, so no rounding is left over. Eases that back up or overshoot
// pass t outside 0 to 1, and the value follows.
template <class Value, class Get, class Set>
Tween Towards(Entity& owner, Value to, float seconds, Get get, Set set) {
    return {owner, seconds,
            [=] { return [=, from = Value(get())](float t) { set(t == 1 ? to : from + (to - from) * t); }; }};
}

/// The curve through `points` at `place`, where point i lies at place i.
Vec3 CatmullRom(const std::vector<Vec3>& points, float place) {
    const int last = static_cast<int>(points.size()) - 1;
    // Of four points, place 2.25 is a quarter into leg 2. The last point has no leg of its own and
    // is reached as the end of the one before.
    const int leg = std::clamp(static_cast<int>(place), 0, std::max(last - 1, 0));
    // Beyond either end the end point is repeated, so the first and last legs have neighbours too.
    const auto at = [&](int offset) { return points[std::clamp(leg + offset, 0, last)]; };
    // The slope at a point is half the way between its neighbours, and is shared by the legs that
    // meet there, so the curve has no kinks.
    const Vec3 leaving = (at(1) - at(-1)) * 0.5f, arriving = (at(2) - at(0)) * 0.5f, chord = at(1) - at(0);
    const float t = place - leg;
    return at(0) +
           t * (leaving + t * (3.f * chord - 2.f * leaving - arriving + t * (leaving + arriving - 2.f * chord)));
}

}  // namespace

// Converted from world space at each step, so it still arrives at the world point if the parent
// moves meanwhile.
Tween Move(SceneObject& object, Vec3 worldPosition, float seconds) {
    return Towards(
        object, worldPosition, seconds, [&] { return object.Position(); }, [&](Vec3 p) { object.SetPosition(p); });
}

Tween MoveLocal(SceneObject& object, Vec3 position, float seconds) {
    return Towards(
        object, position, seconds, [&] { return object.LocalPosition(); }, [&](Vec3 p) { object.SetLocalPosition(p); });
}

Tween MoveLocal(SceneObject& object, Axis axis, float position, float seconds) {
    const int i = static_cast<int>(axis);
    const auto set = [&object, i](float value) {
        // Read afresh at each step, so tweens on different axes can run side by side.
        Vec3 moved = object.LocalPosition();
        moved[i] = value;
        object.SetLocalPosition(moved);
    };
    return Towards(
        object, position, seconds, [&object, i] { return object.LocalPosition()[i]; }, set);
}

Tween JumpLocal(SceneObject& object, Vec3 position, float height, int jumps, float seconds) {
    return {object, seconds, [=, &object] {
                return [=, &object, from = object.LocalPosition()](float t) {
                    // The share of the current jump: with two jumps, t = 0.25 gives 0.5, the top,
                    // where 4 * 0.5 * 0.5 = 1 times the height. At t = 1 it is 0, so the object
                    // lands on the target.
                    const float arc = glm::fract(t * std::max(jumps, 1));
                    object.SetLocalPosition(glm::mix(from, position, t) + Vec3{0, 4 * height * arc * (1 - arc), 0});
                };
            }};
}

Tween MoveAlong(SceneObject& object, std::vector<Vec3> waypoints, float seconds, int resolution) {
    const auto begin = [&object, points = std::move(waypoints), resolution]() mutable -> Tween::Apply {
        // The path starts where the object is when play begins, not where it was when the tween
        // was made.
        points.insert(points.begin(), object.Position());
        const auto at = [points, resolution](float step) { return CatmullRom(points, step / resolution); };
        // The length of the path up to each step. Three waypoints at resolution 10 make 30 steps
        // and 31 entries.
        std::vector<float> covered{0};
        for (int step = 1; step <= resolution * (std::ssize(points) - 1); ++step)
            covered.push_back(covered.back() + glm::distance(at(step - 1), at(step)));

        return [&object, at, covered, end = points.back()](float t) {
            // Eases that back up give a negative t. Held at 0, the search below never returns the
            // first entry, so next[-1] exists.
            const float way = std::max(t, 0.f) * covered.back();
            const auto next = std::ranges::upper_bound(covered, way);
            if (next == covered.end()) return object.SetPosition(end);
            // Turns a length back into a step: with lengths 0, 2 and 6, a way of 3 gives 2 - (6 -
            // 3) / (6 - 2) = 1.25.
            object.SetPosition(at(next - covered.begin() - (*next - way) / (*next - next[-1])));
        };
    };
    return {object, seconds, begin};
}

Tween Scale(SceneObject& object, Vec3 scale, float seconds) {
    return Towards(
        object, scale, seconds, [&] { return object.LocalScale(); }, [&](Vec3 s) { object.SetLocalScale(s); });
}

Tween Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, Vec3{scale}, seconds);
}

Tween Resize(SceneObject& object, Vec2 size, float seconds) {
    return Towards(
        object, size, seconds, [&] { return object.Size(); }, [&](Vec2 s) { object.SetSize(s); });
}

Tween Rotate(SceneObject& object, float degrees, float seconds) {
    const auto nearestStart = [&object, degrees] {
        // Shifts the start by whole turns to within 180 degrees of the target: from 350 to 10 it
        // starts at -10 and turns 20.
        return degrees + std::remainder(object.LocalRotation() - degrees, 360.f);
    };
    return Towards(object, degrees, seconds, nearestStart, [&](float angle) { object.SetLocalRotation(angle); });
}

Tween RotateBy(SceneObject& object, float degrees, float seconds) {
    return {object, seconds, [&object, degrees] {
                return [&object, degrees, from = object.LocalRotation()](float t) {
                    // Wrapped only after the turn is added, so the whole amount is travelled: 300
                    // turned by 90 is stored as 30.
                    object.SetLocalRotation(std::remainder(from + degrees * t, 360.f));
                };
            }};
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Towards(
        graphic, alpha, seconds, [&] { return graphic.GetColor().a; }, [&](float a) { graphic.SetAlpha(a); });
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Towards(
        group, alpha, seconds, [&] { return group.Alpha(); }, [&](float a) { group.SetAlpha(a); });
}

}  // namespace tessaline
