/*
 * Derives the look of a control from four flags. The pointer and selection handlers each set one
 * of them through Set, which works out the state anew on a real change and fades the target
 * graphic from its present look to the new one. Enabling and disabling skip the fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/HitTest.h"

namespace tessaline {

void Selectable::Colors::Describe(Fields& fields) {
    fields("normal", normal);
    fields("highlighted", highlighted);
    fields("pressed", pressed);
    fields("selected", selected);
    fields("disabled", disabled);
    fields("fadeDuration", fadeDuration);
}

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable_);
    fields("targetGraphic", targetGraphic);
    fields("colors", colors);
    fields("pressedScale", pressedScale);
}

bool Selectable::IsInteractable() const {
    return interactable_ && TakesInput(Object());
}

void Selectable::SetInteractable(bool interactable) {
    Set(interactable_, interactable);
}

Selectable::State Selectable::CurrentState() const {
    if (!interactable_) return State::Disabled;
    // The order decides when several flags are set. A press shows only while the pointer is over
    // the control: dragged off, it looks selected or normal, and back on it looks pressed again.
    if (pressed_ && hovered_) return State::Pressed;
    if (selected_) return State::Selected;
    return hovered_ ? State::Highlighted : State::Normal;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    Set(pressed_, event.button == PointerButton::Primary);
}
void Selectable::OnPointerUp(const PointerEvent&) {
    Set(pressed_, false);
}
void Selectable::OnPointerEnter(const PointerEvent&) {
    Set(hovered_, true);
}
void Selectable::OnPointerExit(const PointerEvent&) {
    Set(hovered_, false);
}
void Selectable::OnSelect() {
    Set(selected_, true);
}
void Selectable::OnDeselect() {
    Set(selected_, false);
}

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ShowState(CurrentState(), true);
}

void Selectable::OnDisable() {
    // Written directly and not through Set, so that the look is updated once, after all three are
    // cleared.
    pressed_ = hovered_ = selected_ = false;
    ShowState(CurrentState(), true);
}

bool Selectable::Accepts(const PointerEvent& click) const {
    return click.button == PointerButton::Primary && IsRunning() && IsInteractable();
}

void Selectable::Set(bool& flag, bool value) {
    // A flag that already has the value changes nothing, so a fade under way is not started again.
    // A control that is not running takes on its look at once.
    if (std::exchange(flag, value) != value) ShowState(CurrentState(), !IsRunning());
}

void Selectable::ShowState(State state, bool instantly) {
    // The old fade has to stop before the tint and scale are read below, or both would write to
    // the same graphic.
    transition_.Kill();
    if (!targetGraphic) return;
    // In the order of State, whose value is the index.
    const Color tints[] = {colors.normal, colors.highlighted, colors.pressed, colors.selected, colors.disabled};
    Graphic& target = *targetGraphic;
    // The start and end values are captured now, and t runs from 0 to 1 between them. With a
    // pressedScale of 1 the scale is never written, so one that was set elsewhere survives.
    const auto show = [&target, fromTint = target.Tint(), toTint = tints[static_cast<int>(state)],
                       scales = pressedScale != 1, fromScale = target.Object().LocalScale().x,
                       toScale = state == State::Pressed ? pressedScale : 1](float t) {
        target.SetTint(Mix(fromTint, toTint, t));
        if (scales) target.Object().SetLocalScale(std::lerp(fromScale, toScale, t));
    };
    if (instantly) return show(1);
    transition_ = Tween(target, colors.fadeDuration, [show] { return show; });
}

}  // namespace tessaline
