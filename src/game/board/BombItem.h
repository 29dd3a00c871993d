#pragma once

#include "game/board/Item.h"

namespace tessaline {

/// The bomb's icon, which the player drags onto a piece.
class BombItem : public Component, public DragHandler, public PressHandler, public TriggerHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnTriggerEnter(Area& other) override;
    void OnTriggerExit(Area& other) override;

    Vec3 startPos;
    /// The placed piece under the icon.
    Handle<Item> delItem;
    /// Where the props are among their siblings when they are not being dragged over them.
    int ind = 7;

private:
    SceneObject& Props() const { return *Object().Parent()->Parent(); }
};

}  // namespace tessaline
