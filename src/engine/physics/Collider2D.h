#pragma once

#include "engine/physics/Area.h"
#include "engine/physics/RoundedBox.h"

namespace tessaline {

/// An area that turns with its object and is solid to rigid bodies. It meets only other colliders, and only where one
/// of the two has a rigid body beside it.
class Collider2D : public Area {
public:
    void Describe(Fields& fields) override;

    virtual RoundedBox Shape() const;

    /// Lets bodies through, and has their entry reported to the TriggerHandlers on both sides.
    bool isTrigger = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider2D : public Collider2D {};

/// Its two shorter sides are half circles.
class CapsuleCollider2D : public Collider2D {
public:
    RoundedBox Shape() const override;
};

/// For a component beside a collider.
struct CollisionHandler {
    virtual ~CollisionHandler() = default;
    /// When two solid colliders begin to touch.
    virtual void OnCollisionEnter(Collider2D& other) = 0;
};

}  // namespace tessaline
