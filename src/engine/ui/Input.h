#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Handlers.h"

namespace tessaline {

/// Takes raw input at any time and hands it to the handlers at the start of the next frame. There is one pointer: the
/// mouse with one button at a time, or the first finger down. Positions are pixels from the top left.
class Input {
public:
    struct Touch {
        std::int64_t id;
        Vec2 position;
    };

    static Input& Current();

    void Move(Vec2 position);
    void Press(PointerButton button = PointerButton::Primary);
    void Release(PointerButton button = PointerButton::Primary);
    void Scroll(Vec2 notches);
    /// Puts a finger down, or moves one that is down.
    void TouchAt(std::int64_t id, Vec2 position);
    void Lift(std::int64_t id);
    void Type(std::string text);
    /// `repeated` when it comes from holding the key down.
    void PressKey(Key key, bool repeated = false);

    /// Whether the key went down in this frame, whoever has the keyboard.
    bool WentDown(Key key) const;
    /// The fingers that are down, earliest first.
    const std::vector<Touch>& Touches() const { return touches_; }
    /// Who has the keyboard.
    Handle<SceneObject> Selected() const { return selected_; }
    void Select(Handle<SceneObject> object);

private:
    friend class Engine;

    /// Who takes part in the press that is going on.
    struct Gesture {
        Handle<SceneObject> pressed, clicked, dragged;
        bool dragging = false;
    };

    void Dispatch();
    /// Events that the next frame hands out.
    bool HasPending() const { return !queue_.empty(); }
    void MovePointer(Vec2 position);
    void PressPointer(PointerButton button);
    void ReleasePointer(PointerButton button);
    void Hover(Handle<SceneObject> hit);

    std::vector<std::function<void()>> queue_;
    PointerEvent pointer_;
    std::optional<Gesture> gesture_;
    std::vector<Handle<SceneObject>> hovered_;
    Handle<SceneObject> selected_;
    std::vector<Key> newKeys_;
    std::vector<Touch> touches_;
    std::optional<std::int64_t> pointingFinger_;
};

}  // namespace tessaline
