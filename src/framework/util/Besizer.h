#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace tessaline::VorlanFW {

/// The geometry of curved moves, in world positions and degrees.
class Besizer {
public:
    /// About the axis through the origin. An axis of no length turns nothing.
    Vec3 Rotate(Vec3 source, Vec3 axis, float angle) const;
    /// 0 is `start` and 1 is `end`; it goes on beyond both.
    Vec3 GetBetweenPoint(Vec3 start, Vec3 end, float percent) const;
    Vec3 GetBetweenPointByDis(Vec3 start, Vec3 end, float distance) const;

    /// Bends by 10 to 60 degrees, negative ones with `dir`.
    Tween DoBezierMov(SceneObject& tf, Vec3 endPos, float duration, bool dir) const;
    /// By way of the midpoint, turned by `ang` about the line from the origin to the start. `dir` plays no part.
    Tween DoBezierMov(SceneObject& tf, Vec3 endPos, float duration, bool dir, float ang) const;

    /// Five points at even steps of t, after the start and up to the end.
    std::vector<Vec3> Bezier2Path(Vec3 startPos, Vec3 controlPos, Vec3 endPos) const;
    static Vec3 Bezier2(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float t);
    static Vec3 Bezier3(Vec3 startPos, Vec3 controlPos1, Vec3 controlPos2, Vec3 endPos, float t);

private:
    float _pointCount = 5;
};

}  // namespace tessaline::VorlanFW
