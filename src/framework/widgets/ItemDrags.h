#pragma once

#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"

namespace tessaline {

/// Relays presses, clicks and drags to callbacks, and lets its object follow the pointer unless `isNomove` is set.
/// Positions are in the world. A setter that takes an `id` stores it for all the callbacks.
class ItemDrags : public Component, public PressHandler, public DragHandler {
public:
    template <class... Args>
    using Callback = std::function<void(Args...)>;
    using PositionCallback = Callback<int, Vec3>;
    using EventCallback = Callback<const PointerEvent&>;
    using IdEventCallback = Callback<int, const PointerEvent&>;

    void Describe(Fields& fields) override;

    /// Back to where the object was created.
    void InitPos() const { Object().SetLocalPosition(initPos); }

    // These make the object follow drags.
    void SetData(int newId, Callback<int> begin, PositionCallback end, float offsetY);
    void SetMove() { isNomove = false; }
    void SetMove(int newId);

    // These make it stay.
    void SetNoMove() { isNomove = true; }
    void SetNoMove(int newId);
    void SetDragNoMove(int newId, PositionCallback callback);
    void SetDrag(EventCallback callback);
    void SetDrag(int newId, IdEventCallback callback);
    /// For a release exactly where the press was.
    void SetClick(Callback<Vec3> callback);
    /// True on the press, false on the release.
    void SetPress(Callback<bool> callback);
    void SetPress(int newId, Callback<int, bool> callback);

    // These leave that as it is.
    /// Hears the start of a drag as well as the press.
    void SetPointerDown(int newId, PositionCallback callback);
    void SetPointerDown(EventCallback callback) { pointerEventDataDown = std::move(callback); }
    void SetPointerDown(int newId, IdEventCallback callback);
    void SetPointerUp(int newId, PositionCallback callback);
    void SetPointerUp(EventCallback callback) { pointerEventDataUp = std::move(callback); }
    void SetPointerUp(int newId, IdEventCallback callback);
    void SetClamp(Vec3 corner) { PosClamp = corner; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int id = 0;
    Handle<Image> imgSelf;
    /// Unless it is all zero, the top left corner of the box that drags stay in; the starting place is the bottom
    /// right.
    Vec3 PosClamp;
    /// How far above the pointer the object is carried.
    float dragMoveOffsetY = 200;
    bool isNomove = false;

protected:
    void OnCreate() override;

private:
    Callback<int> BeginCallback;
    PositionCallback dragNomoveCallback, endDragCallback, pointerDownCallback, pointerUpCallback;
    EventCallback pointerEventDataDown, pointerEventDataUp, pointerEventDataDrag;
    IdEventCallback pointerEventDataDownId, pointerEventDataUpId, pointerEventDataDragId;
    Callback<bool> PressCallback;
    Callback<int, bool> pressCallBack;
    Callback<Vec3> clickCallback;
    Vec3 initPos, pointerDownPos;
};

}  // namespace tessaline
