/*
 * Extends the relay so that a contact runs the two inherited callbacks, then the one that gets the
 * id, and for collisions last the one that gets this object's own body.
 */
#include "game/contacts/PhysicalCollision.h"

namespace tessaline {

void PhysicalCollision::OnCreate() {
    ContactRelay::OnCreate();
    collider2D = GetComponent<BoxCollider2D>();
}

void PhysicalCollision::SetData(int newId, IdAction action) {
    id = newId;
    byIDCallback = std::move(action);
}

void PhysicalCollision::OnCollisionEnter(Collider2D& other) {
    Relay(other.Object());
    if (const auto call = getSelfCallback) call(rigidbody2D, other.Object());
}

void PhysicalCollision::Relay(SceneObject& other) const {
    ContactRelay::Relay(other);
    if (const auto call = byIDCallback) call(id, other);
}

}  // namespace tessaline
