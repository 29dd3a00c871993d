#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tessaline {

/// Timers, curved moves and a few small things that go with them.
class TweenExt {
public:
    /// For RemoveAllChild.
    static constexpr float kAtOnce = -1;

    /// A timer that ends with the object: attach the work with OnComplete. It puts the local z back to what it is now.
    static Tween DoDelay(SceneObject& tf, float duration);
    static Tween DoDelay(const Component& component, float duration) { return DoDelay(component.Object(), duration); }

    /// Curved moves to a world position; see Besizer::DoBezierMov. What is left out is drawn at random.
    static Tween DoBezierMove(SceneObject& tf, Vec3 endPos, float duration);
    static Tween DoBezierMove(SceneObject& tf, Vec3 endPos, float duration, bool dir);
    static Tween DoBezierMove(SceneObject& tf, Vec3 endPos, float duration, bool dir, float ang);
    /// Either side of a curved move, with even chances.
    static bool RandomSide();

    static Vec3 Copy(Vec3 self) { return self; }

    /// 3725 seconds, or -3725, are "05", "62:05" and "01:02:05".
    static std::string ToSecond(std::int64_t self);
    static std::string ToMinute(std::int64_t self);
    static std::string ToHour(std::int64_t self);

    /// At a whole number of degrees from `startRange` up to but not including `endRange`.
    static Vec3 RandomCircle(Vec3 center, float radius, int startRange, int endRange);

    /// Destroys the children after `delay` seconds: with 0 at the end of this frame, with kAtOnce before it returns.
    static void RemoveAllChild(SceneObject& parent, float delay);
};

}  // namespace tessaline
