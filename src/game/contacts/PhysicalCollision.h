#pragma once

#include "game/contacts/ContactRelay.h"

namespace tessaline {

/// The relay for an object with a box collider. It has two more callbacks, which come after the others.
class PhysicalCollision : public ContactRelay {
public:
    using IdAction = std::function<void(int id, SceneObject& other)>;
    using SelfAction = std::function<void(Handle<Rigidbody2D> own, SceneObject& other)>;

    void Describe(Fields& fields) override { fields("id", id); }

    using ContactRelay::SetData;
    void SetData(int newId, IdAction action);
    /// Hears of collisions only, not of triggers.
    void SetDataGetSelf(SelfAction action) { getSelfCallback = std::move(action); }

    void OnCollisionEnter(Collider2D& other) override;

    Handle<BoxCollider2D> collider2D;
    int id = 0;

protected:
    void OnCreate() override;
    void Relay(SceneObject& other) const override;

private:
    IdAction byIDCallback;
    SelfAction getSelfCallback;
};

}  // namespace tessaline
