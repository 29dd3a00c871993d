/*
 * Works out where an object lies from its placement and its chain of parents. No result is stored:
 * a query walks up parent_ again, so moving a parent shows in its children at once. World
 * questions multiply the ToParent transforms together and go back through Inverse. The setters
 * turn what they are given into the anchor-relative placement_ and write it through Change.
 */
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"

namespace tessaline {

// The rect lies around the object's own pivot, which is its origin. With anchors 0 and 1 across a
// parent 200 wide, size -20 gives 180, and pivot 0.5 puts it from -90 to 90.
Rect Placement::RectIn(const Rect& parent) const {
    const Vec2 extent = size + (anchorMax - anchorMin) * parent.Size();
    return {-pivot * extent, (1.f - pivot) * extent};
}

// The pivot's share of the way between the anchors: in a parent from -100 to 100, anchors 0 and 1
// with pivot 0.25 give -50.
Vec2 Placement::AnchorIn(const Rect& parent) const {
    return parent.min + (anchorMin + (anchorMax - anchorMin) * pivot) * parent.Size();
}

Affine Placement::ToParent(const Rect& parent) const {
    return Affine::From(AnchorIn(parent) + Vec2(position), rotation, scale);
}

template <class T>
void SceneObject::Change(T& member, const T& value) {
    // An equal value asks for no redraw, nor does a change to an inactive object.
    if (member == value) return;
    member = value;
    if (active_) Screen::Invalidate();
}

void SceneObject::SetPlacement(const Placement& placement) {
    Change(placement_, placement);
}
void SceneObject::SetLocalScale(Vec3 scale) {
    Change(placement_.scale, scale);
}
void SceneObject::SetLocalRotation(float degrees) {
    Change(placement_.rotation, degrees);
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    Change(placement_.position, Vec3{position, placement_.position.z});
}

Vec3 SceneObject::LocalPosition() const {
    return placement_.position + Vec3{placement_.AnchorIn(ParentRect()), 0};
}

void SceneObject::SetLocalPosition(Vec3 position) {
    Change(placement_.position, position - Vec3{placement_.AnchorIn(ParentRect()), 0});
}

Rect SceneObject::ParentRect() const {
    return parent_ ? parent_->LocalRect() : Rect{};
}

Rect SceneObject::LocalRect() const {
    const bool stretches = placement_.anchorMin != placement_.anchorMax;
    // Equal anchors cancel the parent's size, so the walk up the parents is skipped.
    return placement_.RectIn(stretches ? ParentRect() : Rect{});
}

void SceneObject::SetSize(Vec2 size) {
    // The inverse of the sum in RectIn: 180 in a parent 200 wide, with anchors 0 and 1, stores
    // -20.
    Change(placement_.size, size - (placement_.anchorMax - placement_.anchorMin) * ParentRect().Size());
}

Affine SceneObject::ToWorld() const {
    const Affine toParent = placement_.ToParent(ParentRect());
    return parent_ ? parent_->ToWorld() * toParent : toParent;
}

Vec2 SceneObject::ToLocal(Vec2 worldPoint) const {
    const auto toLocal = ToWorld().Inverse();
    return toLocal ? (*toLocal)(worldPoint) : Vec2{0};
}

Rect SceneObject::BoundsIn(const SceneObject& other) const {
    const auto toOther = other.ToWorld().Inverse();
    return toOther ? (*toOther * ToWorld()).Bounds(LocalRect()) : Rect{};
}

bool SceneObject::ContainsWorldPoint(Vec2 point) const {
    const auto toLocal = ToWorld().Inverse();
    // Without an inverse nothing is hit; ToLocal's fallback to the origin could count as a hit.
    return toLocal && LocalRect().Contains((*toLocal)(point));
}

Vec3 SceneObject::Position() const {
    float z = 0;
    // Depth adds up unscaled, since the 2D transform leaves z out.
    for (const SceneObject* object = this; object; object = object->parent_) z += object->placement_.position.z;
    return {ToWorld().origin, z};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? Vec3{parent_->ToLocal(position), position.z - parent_->Position().z} : position);
}

float SceneObject::Rotation() const {
    return placement_.rotation + (parent_ ? parent_->Rotation() : 0);
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0));
}

Vec3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * placement_.scale : placement_.scale;
}

}  // namespace tessaline
