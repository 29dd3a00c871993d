#pragma once

#include "framework/screens/UIBase.h"

namespace tessaline {

/// The prop reward that the score opens: a trash bin and a bomb for a rewarded ad.
class UIItem : public UIBase {
public:
    void Describe(Fields& fields) override;

    void OnCreateUI() override;
    void OnOpenUI() override {}
    void OnCloseUI() override {}

private:
    void NoBtnShow();
    void OnClaimBtnClick();
    void OnCloseBtnClick();
    void OnNoClaimBtnClick() { OnCloseBtnClick(); }

    Handle<SceneObject> noBtn;
};

}  // namespace tessaline
