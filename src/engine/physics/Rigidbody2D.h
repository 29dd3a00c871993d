#pragma once

#include "engine/platform/Time.h"
#include "engine/scene/Component.h"

namespace tessaline {

/// Moves its object at every fixed step, in world units and seconds, and is stopped by the colliders that the collider
/// beside it meets. All bodies weigh the same, and none turns or rubs.
class Rigidbody2D : public Component {
public:
    void Describe(Fields& fields) override {
        fields("velocity", velocity);
        fields("gravity", gravity);
        fields("bounciness", bounciness);
    }

    void MoveBy(Vec2 way) const { Object().SetPosition(Object().Position() + Vec3{way, 0}); }

    Vec2 velocity;
    Vec2 gravity{0, -2000};
    /// The share of its speed that it comes back with.
    float bounciness = 0;

protected:
    /// It falls for ever, or lies on what stops it: either way it is stepped.
    double NextFrameIn() const override { return 0; }
    void OnFixedStep() override {
        velocity += gravity * Time::Delta();
        MoveBy(velocity * Time::Delta());
    }
};

}  // namespace tessaline
