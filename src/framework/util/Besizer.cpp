/*
 * Computes points on lines and Bezier curves, and starts tweens that carry an object along a bent
 * path. The random overload only picks an angle and passes it on to the other, which builds the
 * path.
 */
#include "framework/util/Besizer.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"

namespace tessaline::VorlanFW {
namespace {

bool HasDirection(Vec3 vector) {
    // Normalizing a vector of almost no length would divide by nearly zero and give unusable
    // coordinates.
    return glm::length(vector) > 1e-5f;
}

}  // namespace

Vec3 Besizer::Rotate(Vec3 source, Vec3 axis, float angle) const {
    return HasDirection(axis) ? glm::angleAxis(glm::radians(angle), glm::normalize(axis)) * source : source;
}

Vec3 Besizer::GetBetweenPoint(Vec3 start, Vec3 end, float percent) const {
    return start + (end - start) * percent;
}

Vec3 Besizer::GetBetweenPointByDis(Vec3 start, Vec3 end, float distance) const {
    // The distance is not clamped: from x 0 towards x 10, a distance of 15 gives x 15.
    return HasDirection(end - start) ? start + glm::normalize(end - start) * distance : start;
}

Tween Besizer::DoBezierMov(SceneObject& tf, Vec3 endPos, float duration, bool dir) const {
    const float negative = Random::Effects().Between(-60, -10);
    const float positive = Random::Effects().Between(10, 60);
    return DoBezierMov(tf, endPos, duration, dir, dir ? negative : positive);
}

Tween Besizer::DoBezierMov(SceneObject& tf, Vec3 endPos, float duration, bool /*dir*/, float ang) const {
    const Vec3 start = tf.Position();
    // From (2,0,0) to (2,4,0) with 90 degrees, the midpoint (2,2,0) turns about the x axis to
    // (2,0,2). A start at the origin gives no axis, so the midpoint stays on the straight line.
    return MoveAlong(tf, {Rotate(GetBetweenPoint(start, endPos, 0.5f), start, ang), endPos}, duration);
}

std::vector<Vec3> Besizer::Bezier2Path(Vec3 startPos, Vec3 controlPos, Vec3 endPos) const {
    std::vector<Vec3> path;
    // _pointCount is a float, so this yields 0.2, 0.4 and so on to 1; integer division would give
    // 0 until the last point.
    for (int k = 1; k <= _pointCount; ++k) path.push_back(Bezier2(startPos, controlPos, endPos, k / _pointCount));
    return path;
}

Vec3 Besizer::Bezier2(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float t) {
    return glm::mix(glm::mix(startPos, controlPos, t), glm::mix(controlPos, endPos, t), t);
}

Vec3 Besizer::Bezier3(Vec3 startPos, Vec3 controlPos1, Vec3 controlPos2, Vec3 endPos, float t) {
    return glm::mix(Bezier2(startPos, controlPos1, controlPos2, t), Bezier2(controlPos1, controlPos2, endPos, t), t);
}

}  // namespace tessaline::VorlanFW
