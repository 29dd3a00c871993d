/*
 * Sends pointer clicks and submits through Press, whose guards decide whether m_OnClick fires. A
 * submit also shows the pressed look for the length of a fade.
 */
#include "framework/widgets/VrlButton.h"

#include "engine/platform/Time.h"

namespace tessaline {

void VrlButton::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("只能触碰一次", 只能触碰一次);
    fields("重复触碰间隔", 重复触碰间隔);
    fields("m_OnClick", m_OnClick);
}

void VrlButton::Press() {
    if (!IsInUse()) return;
    if (只能触碰一次 && !std::exchange(isFirst, false)) return;
    // With an interval of 0.5, a firing at 10.0 blocks a press at 10.3 and lets one at 10.5
    // through.
    if (Time::Real() - curTime < 重复触碰间隔) return;
    curTime = Time::Real();
    m_OnClick.Invoke();
}

void VrlButton::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Primary) Press();
}

void VrlButton::OnSubmit() {
    Press();
    // A listener may have disabled the button during Press.
    if (!IsInUse()) return;
    ShowState(State::Pressed, false);
    StartRoutine(OnFinishSubmit());
}

// Counts unscaled time, so the time scale does not stretch the pressed look.
Routine VrlButton::OnFinishSubmit() {
    const float duration = colors.fadeDuration;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDelta()) co_await NextFrame();
    ShowState(CurrentState(), false);
}

}  // namespace tessaline
