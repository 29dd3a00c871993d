#pragma once

#include "engine/ui/Selectable.h"

namespace tessaline {

/// A switch that a click flips. What on and off look like is up to its listeners.
class Toggle : public Selectable, public ClickHandler {
public:
    void Describe(Fields& fields) override {
        Selectable::Describe(fields);
        fields("isOn", isOn_);
        fields("onValueChanged", onValueChanged);
    }

    bool IsOn() const { return isOn_; }
    void SetOn(bool on) {
        if (std::exchange(isOn_, on) != on) onValueChanged.Invoke(on);
    }

    void OnPointerClick(const PointerEvent& event) override {
        if (Accepts(event)) SetOn(!isOn_);
    }
    void OnSubmit() override { OnPointerClick({}); }

    Event<bool> onValueChanged;

private:
    bool isOn_ = true;
};

}  // namespace tessaline
