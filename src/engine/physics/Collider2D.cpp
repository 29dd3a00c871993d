/*
 * Turns a collider's size, offset and world transform into a RoundedBox, and enters enabled
 * colliders in a roster of their own in place of the one for areas, so that Contacts does not pair
 * them.
 */
#include "engine/physics/Collider2D.h"

#include "engine/scene/Roster.h"

namespace tessaline {

void Collider2D::Describe(Fields& fields) {
    Area::Describe(fields);
    fields("isTrigger", isTrigger);
}

RoundedBox Collider2D::Shape() const {
    const Affine toWorld = Object().ToWorld();
    const Vec2 scale{glm::length(toWorld.x), glm::length(toWorld.y)};
    // A zero x scale leaves no direction to divide out, so the axis falls back to (1, 0).
    return {toWorld(offset), scale.x > 0 ? toWorld.x / scale.x : Vec2{1, 0}, glm::abs(size) * scale / 2.f};
}

void Collider2D::OnEnable() {
    Roster<Collider2D>::Add(*this);
}
void Collider2D::OnDisable() {
    Roster<Collider2D>::Remove(*this);
}

RoundedBox CapsuleCollider2D::Shape() const {
    RoundedBox shape = Collider2D::Shape();
    shape.radius = std::min(shape.halfSize.x, shape.halfSize.y);
    // At scale 1, a size of 40 by 100 gives radius 20 and an inner half size of 0 by 30.
    shape.halfSize -= shape.radius;
    return shape;
}

}  // namespace tessaline
