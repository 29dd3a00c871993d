#pragma once

#include "engine/effects/ParticleSystem.h"

namespace tessaline {

class Item;

/// Sends rockets on curved paths to pieces of the board, where they burst.
class MatchFeiJi : public Component {
public:
    void Describe(Fields& fields) override;

    /// Moves to a world position, while the rocket on the pad lifts and it and its shadow grow.
    void FlyUp(Vec3 initPos);
    /// Launches a copy of the rocket after `upTime` seconds, to reach the place where `item` is now `dur` seconds
    /// later. Without `hasFlyTime` it first swerves for `flyTime`, beginning at once.
    void FlyTo(const Item& item, float dur, float upTime, bool hasFlyTime);
    /// The last stretch. The rocket bursts at its end and is destroyed shortly after.
    void DoMoveToTarget(Vec3 target, float difDur, SceneObject& rocket) const;

    Handle<ParticleSystem> shadow;
    /// The rocket to copy: an image, whose first child is the burst and whose second is another image.
    Handle<SceneObject> ps;
    Handle<ParticleSystem> psHit;
    /// Where the copies go.
    Handle<SceneObject> rockets;
    /// Of the rocket launched or lifted last, and so shared by all that are in flight.
    Vec3 oriPos;
    float oriScale = 0;
    float flyTime = 0.8f;

private:
    void Launch(SceneObject& rocket, Vec3 towards);
    void Swell(SceneObject& rocket);
    void RecordPlace(const SceneObject& rocket);
};

}  // namespace tessaline
