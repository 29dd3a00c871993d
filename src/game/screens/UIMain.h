#pragma once

#include "engine/ui/Text.h"
#include "framework/screens/UIBase.h"

namespace tessaline {

/// The title screen: the lifetime score, the banner ad, and the ways to the board, the settings and the no-ads offer.
class UIMain : public UIBase {
public:
    void Describe(Fields& fields) override;

    void OnCreateUI() override;
    void OnOpenUI() override {}
    void OnCloseUI() override {}

protected:
    void OnFirstFrame() override;

private:
    static void OnStartBtnClick(const PointerEvent&);
    static void OnSettingBtnClick(const PointerEvent&);
    static void OnNoAdsBtnClick(const PointerEvent&);
    void OnPlayerDataChange() {}
    void OnLanguegeChange() {}

    Handle<Text> lifeScore;
};

}  // namespace tessaline
