/*
 * Builds tweens for waiting and for curved moves, formats times and clears children. The shorter
 * DoBezierMove overloads fill in a side and end in Besizer, which does the moving. RandomSide and
 * RandomCircle draw from the same Random::Effects() source, so each call advances it for the
 * other. The three time formats share Magnitude, which drops the sign.
 */
#include "framework/util/TweenExt.h"

#include <fmt/core.h>

#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/util/Besizer.h"

namespace tessaline {
namespace {

float Magnitude(std::int64_t seconds) {
    return std::abs(static_cast<float>(seconds));
}

// Without the floor, the formats would round up: 119 seconds are 1.98 minutes and would show as
// 2:59.
float WholeMinutes(std::int64_t seconds) {
    return std::floor(Magnitude(seconds) / 60);
}

}  // namespace

Tween TweenExt::DoDelay(SceneObject& tf, float duration) {
    // The move goes to the z the object already has and takes no time; the delay is the actual
    // wait.
    return MoveLocal(tf, Axis::Z, tf.LocalPosition().z, 0).SetDelay(duration);
}

Tween TweenExt::DoBezierMove(SceneObject& tf, Vec3 endPos, float duration) {
    return DoBezierMove(tf, endPos, duration, RandomSide());
}

Tween TweenExt::DoBezierMove(SceneObject& tf, Vec3 endPos, float duration, bool dir) {
    return VorlanFW::Besizer().DoBezierMov(tf, endPos, duration, dir);
}

Tween TweenExt::DoBezierMove(SceneObject& tf, Vec3 endPos, float duration, bool dir, float ang) {
    return VorlanFW::Besizer().DoBezierMov(tf, endPos, duration, dir, ang);
}

bool TweenExt::RandomSide() {
    return Random::Effects().Between(0, 10000) > 5000;
}

std::string TweenExt::ToSecond(std::int64_t self) {
    return fmt::format("{:02.0f}", std::fmod(Magnitude(self), 60.f));
}

std::string TweenExt::ToMinute(std::int64_t self) {
    return fmt::format("{:.0f}:{}", WholeMinutes(self), ToSecond(self));
}

// The padding is a minimum, so 360000 seconds give "100:00:00".
std::string TweenExt::ToHour(std::int64_t self) {
    const float minutes = WholeMinutes(self);
    return fmt::format("{:02.0f}:{:02.0f}:{}", std::floor(minutes / 60), std::fmod(minutes, 60.f), ToSecond(self));
}

// The point lies on the circle, not within it, and keeps the centre's z: 90 degrees at radius 2 is
// the centre plus (0, 2, 0).
Vec3 TweenExt::RandomCircle(Vec3 center, float radius, int startRange, int endRange) {
    const float angle = glm::radians(static_cast<float>(Random::Effects().Below(startRange, endRange)));
    return center + Vec3{std::cos(angle), std::sin(angle), 0} * radius;
}

// kAtOnce is compared exactly; other delays are passed to DestroyAfter.
void TweenExt::RemoveAllChild(SceneObject& parent, float delay) {
    for (const auto& child : parent.Children())
        if (child) delay == kAtOnce ? child->Destroy() : child->DestroyAfter(delay);
}

}  // namespace tessaline
