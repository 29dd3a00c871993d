/*
 * Passes pointer events on to the callbacks that have been set, and moves the object itself during
 * a drag. The setters choose the mode through isNomove and store callbacks; the On... handlers
 * read both when an event arrives. Setting one callback does not clear the others, so several can
 * answer the same event. All of them share the single `id`, and the setter called last with one
 * decides it.
 */
#include "framework/widgets/ItemDrags.h"

namespace tessaline {
namespace {

// The largest distance, in world units, between press and release that still counts as a click.
constexpr float kSamePlace = 1e-5f;

/// By value, so that a callback may replace itself.
template <class Callback, class... Args>
void CallIfSet(Callback callback, const Args&... args) {
    if (callback) callback(args...);
}

}  // namespace

void ItemDrags::Describe(Fields& fields) {
    fields("id", id);
    fields("PosClamp", PosClamp);
    fields("dragMoveOffsetY", dragMoveOffsetY);
    fields("isNomove", isNomove);
    fields.Action("InitPos", [this] { InitPos(); });
}

void ItemDrags::OnCreate() {
    imgSelf = GetComponent<Image>();
    // Taken once at creation; InitPos goes back to it and the clamp in OnDrag uses it as a corner.
    initPos = Object().LocalPosition();
}

// Replaces both callbacks and the offset together; an empty function turns its callback off.
void ItemDrags::SetData(int newId, Callback<int> begin, PositionCallback end, float offsetY) {
    SetMove(newId);
    BeginCallback = std::move(begin);
    endDragCallback = std::move(end);
    dragMoveOffsetY = offsetY;
}

void ItemDrags::SetMove(int newId) {
    id = newId;
    SetMove();
}

void ItemDrags::SetNoMove(int newId) {
    id = newId;
    SetNoMove();
}

// Staying put is what makes this callback heard, since OnDrag calls it only while isNomove is set.
// The same holds for both SetDrag methods.
void ItemDrags::SetDragNoMove(int newId, PositionCallback callback) {
    SetNoMove(newId);
    dragNomoveCallback = std::move(callback);
}

void ItemDrags::SetDrag(EventCallback callback) {
    SetNoMove();
    pointerEventDataDrag = std::move(callback);
}

void ItemDrags::SetDrag(int newId, IdEventCallback callback) {
    SetNoMove(newId);
    pointerEventDataDragId = std::move(callback);
}

// Only stores the callback; OnPointerUp decides whether a release was a click.
void ItemDrags::SetClick(Callback<Vec3> callback) {
    SetNoMove();
    clickCallback = std::move(callback);
}

void ItemDrags::SetPress(Callback<bool> callback) {
    SetNoMove();
    PressCallback = std::move(callback);
}

void ItemDrags::SetPress(int newId, Callback<int, bool> callback) {
    SetNoMove(newId);
    pressCallBack = std::move(callback);
}

// Leaves isNomove alone, so it can be combined with either mode.
void ItemDrags::SetPointerDown(int newId, PositionCallback callback) {
    id = newId;
    pointerDownCallback = std::move(callback);
}

void ItemDrags::SetPointerDown(int newId, IdEventCallback callback) {
    id = newId;
    pointerEventDataDownId = std::move(callback);
}

void ItemDrags::SetPointerUp(int newId, PositionCallback callback) {
    id = newId;
    pointerUpCallback = std::move(callback);
}

void ItemDrags::SetPointerUp(int newId, IdEventCallback callback) {
    id = newId;
    pointerEventDataUpId = std::move(callback);
}

void ItemDrags::OnPointerDown(const PointerEvent& event) {
    // `id` is read afresh for each call, so a callback that changes it affects those after it.
    CallIfSet(PressCallback, true);
    CallIfSet(pressCallBack, id, true);
    CallIfSet(pointerEventDataDown, event);
    CallIfSet(pointerEventDataDownId, id, event);
    CallIfSet(pointerDownCallback, id, event.WorldPosition());
    // Kept for the click test in OnPointerUp.
    pointerDownPos = event.WorldPosition();
}

// The order is fixed: the press callbacks hear false first, then comes the click, then the release
// callbacks.
void ItemDrags::OnPointerUp(const PointerEvent& event) {
    const Vec3 pointer = event.WorldPosition();
    CallIfSet(PressCallback, false);
    CallIfSet(pressCallBack, id, false);
    if (glm::distance(pointer, pointerDownPos) < kSamePlace) CallIfSet(clickCallback, pointer);
    CallIfSet(pointerUpCallback, id, pointer);
    CallIfSet(pointerEventDataUp, event);
    CallIfSet(pointerEventDataUpId, id, event);
}

void ItemDrags::OnBeginDrag(const PointerEvent& event) {
    // Runs whether or not the object follows the drag, as does the callback in OnEndDrag.
    CallIfSet(BeginCallback, id);
    CallIfSet(pointerDownCallback, id, event.WorldPosition());
}

void ItemDrags::OnDrag(const PointerEvent& event) {
    // A staying object only reports the drag; the return keeps its position untouched.
    if (isNomove) {
        CallIfSet(dragNomoveCallback, id, event.WorldPosition());
        CallIfSet(pointerEventDataDrag, event);
        CallIfSet(pointerEventDataDragId, id, event);
        return;
    }
    // The offset goes in before the clamp, so the limits apply to the object and not to the
    // pointer.
    Vec3 position = event.WorldPosition() + Vec3{0, dragMoveOffsetY, 0};
    if (PosClamp != Vec3{0}) {
        // The clamp needs PosClamp.x no greater than initPos.x, and PosClamp.y no less than
        // initPos.y. The z is left as it is.
        position.x = glm::clamp(position.x, PosClamp.x, initPos.x);
        position.y = glm::clamp(position.y, initPos.y, PosClamp.y);
    }
    Object().SetPosition(position);
}

void ItemDrags::OnEndDrag(const PointerEvent&) {
    // Reports where the object is, not the pointer: last dragged to a pointer y of 100 with an
    // offset of 200 and no clamp, it gives 300. For an object that stays, it is the place where it
    // stands.
    CallIfSet(endDragCallback, id, Object().Position());
}

}  // namespace tessaline
