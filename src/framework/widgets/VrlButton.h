#pragma once

#include "engine/ui/Selectable.h"

namespace tessaline {

/// A button that can be made to fire only once, or no more often than an interval allows.
class VrlButton : public Selectable, public ClickHandler {
public:
    using ButtonClickedEvent = Event<>;

    void Describe(Fields& fields) override;

    ButtonClickedEvent& onClick() { return m_OnClick; }
    void SetOnClick(ButtonClickedEvent event) { m_OnClick = std::move(event); }

    /// Fires `onClick` if the button is in use and both guards allow it.
    void Press();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    /// 为true时,此按钮只能触碰一次
    bool 只能触碰一次 = false;
    /// 设置一个秒数,时间内防止重复触碰. In real time, and for the first firing counted from start-up.
    float 重复触碰间隔 = 0;

private:
    bool IsInUse() const { return IsRunning() && IsInteractable(); }
    Routine OnFinishSubmit();

    ButtonClickedEvent m_OnClick;
    double curTime = 0;
    bool isFirst = true;
};

}  // namespace tessaline
