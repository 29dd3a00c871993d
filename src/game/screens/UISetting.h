#pragma once

#include "engine/ui/Toggle.h"
#include "framework/screens/UIBase.h"

namespace tessaline {

/// The switches for sound, music and vibration. They take effect at once, and are saved when the pop-up closes.
class UISetting : public UIBase {
public:
    void Describe(Fields& fields) override;

    void OnCreateUI() override {}
    void OnOpenUI() override;
    void OnCloseUI() override {}

    /// Changes the language to a DomainAbbreviation, without saving.
    void Change(int index);
    void UpdateDropDownItem() {}

protected:
    void OnFirstFrame() override;

private:
    void OnLanguageChange() {}
    void Connect(Toggle& toggle, void (*apply)(bool on));

    Handle<Button> btnClose;
    /// The second child of each is its off mark.
    Handle<Toggle> toggleSound, toggleMusic, toggleVibration;
};

}  // namespace tessaline
