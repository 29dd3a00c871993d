#pragma once

#include <string_view>

#include "engine/platform/Screen.h"

// A component hears input by also deriving from these. An event goes to the nearest object, from the graphic that was
// hit upward, with a running handler of its kind, and there to every such handler.

namespace tessaline {

enum class PointerButton { Primary, Secondary, Middle };

/// Any other key with an ASCII character has that character's code, in lower case. Templates write the code.
enum class Key { Backspace = 8, Enter = 13, Escape = 27, Delete = 127, Left = 256, Right, Home, End };

/// Positions are pixels from the top left.
struct PointerEvent {
    PointerButton button = PointerButton::Primary;
    Vec2 position;
    Vec2 pressPosition;
    /// Wheel notches; y is positive away from the user.
    Vec2 scroll;

    Vec3 WorldPosition() const { return {Screen::ToWorld(position), 0}; }
};

struct PressHandler {
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// To whoever got the press, wherever the pointer is now.
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// A press and a release over the same handler, unless another object took the gesture for a drag.
struct ClickHandler {
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

/// Goes to every object under the pointer, not just the nearest.
struct HoverHandler {
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// On release the order is up, click, end of drag.
struct DragHandler {
    virtual ~DragHandler() = default;
    /// At the press, before it is known to be a drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent&) = 0;
};

/// A press selects the nearest one, and the keyboard then goes to it.
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnText(std::string_view /*text*/) {}
    virtual void OnKey(Key) {}
    /// The Enter key.
    virtual void OnSubmit() {}
};

/// Can let the pointer through parts of its object's own graphic. What lies on the object is hit as ever.
struct HitFilter {
    virtual ~HitFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPosition) const = 0;
};

}  // namespace tessaline
