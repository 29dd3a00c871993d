#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

namespace tessaline {

/// Hands its object's pointer events to plain callbacks.
class UIEventListener : public Component,
                        public ClickHandler,
                        public PressHandler,
                        public HoverHandler,
                        public DragHandler {
public:
    using VoidDelegate = std::function<void(const PointerEvent&)>;

    /// The object's listener, added if it has none.
    static UIEventListener& Get(SceneObject& go) { return go.GetOrAddComponent<UIEventListener>(); }

    /// When set, it is asked about every click on any listener, and false drops the click.
    static inline std::function<bool(const PointerEvent&)> ClickListenerHandle;

    void OnPointerClick(const PointerEvent& event) override {
        if (!ClickListenerHandle || ClickListenerHandle(event)) Relay(onClick, event);
    }
    void OnPointerDown(const PointerEvent& event) override { Relay(onDown, event); }
    void OnPointerEnter(const PointerEvent& event) override { Relay(onEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Relay(onExit, event); }
    void OnPointerUp(const PointerEvent& event) override { Relay(onUp, event); }
    void OnBeginDrag(const PointerEvent& event) override { Relay(onStartDrag, event); }
    void OnDrag(const PointerEvent& event) override { Relay(onDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Relay(onEndDrag, event); }

    void SetEventNil() { onClick = nullptr; }
    void Coroutine(Routine routine) { StartRoutine(std::move(routine)); }

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onStartDrag, onDrag, onEndDrag;

private:
    /// Calls a copy, as a callback may replace itself.
    static void Relay(VoidDelegate callback, const PointerEvent& event) {
        if (callback) callback(event);
    }
};

}  // namespace tessaline
