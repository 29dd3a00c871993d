#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Handlers.h"

namespace tessaline {

/// A control that shows its state by tinting its target graphic, and by shrinking it while pressed.
class Selectable : public Component, public PressHandler, public HoverHandler, public SelectHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    struct Colors {
        Color normal, highlighted, pressed{0.86f, 0.86f, 0.86f}, selected, disabled{1, 1, 1, 0.4f};
        float fadeDuration = 0.08f;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// Also false inside a canvas group that takes no input.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    State CurrentState() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

    /// By default, the graphic on the same object.
    Handle<Graphic> targetGraphic;
    Colors colors;
    /// Best on a target that is a child, so that the area which is hit keeps its size.
    float pressedScale = 1;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowState(State state, bool instantly);
    /// Whether this event is a click that the control should act on.
    bool Accepts(const PointerEvent& click) const;

private:
    void Set(bool& flag, bool value);

    bool interactable_ = true;
    bool pressed_ = false, hovered_ = false, selected_ = false;
    Tween transition_;
};

}  // namespace tessaline
