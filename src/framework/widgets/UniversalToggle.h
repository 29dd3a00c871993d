#pragma once

#include "engine/ui/Toggle.h"

namespace tessaline {

/// Beside a toggle: shows `On` while it is on and `Off` while it is off. Either may be left out.
class UniversalToggle : public Component {
public:
    void Describe(Fields& fields) override {
        fields("On", On);
        fields("Off", Off);
    }

    Handle<Graphic> On, Off;

protected:
    void OnCreate() override { toggleSelf = GetComponent<Toggle>(); }
    void OnFirstFrame() override {
        Show(toggleSelf->IsOn());
        toggleSelf->onValueChanged.Add(*this, [this](bool on) { Show(on); });
    }

private:
    void Show(bool on) const {
        if (On) On->Object().SetActive(on);
        if (Off) Off->Object().SetActive(!on);
    }

    Handle<Toggle> toggleSelf;
};

}  // namespace tessaline
