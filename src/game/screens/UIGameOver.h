#pragma once

#include "engine/ui/Text.h"
#include "framework/screens/UIBase.h"

namespace tessaline {

/// Ends a round. The choices: a new board with props for a rewarded ad, a plain new board, or the main screen.
class UIGameOver : public UIBase {
public:
    void Describe(Fields& fields) override;

    void OnCreateUI() override;
    void OnOpenUI() override;
    void OnCloseUI() override {}

private:
    void OnPropBtnClick();
    void OnRetryBtnClick();
    void OnCloseBtnClick();

    Handle<Button> propBtn, retryBtn, closeBtn;
    Handle<Text> lifeScore;
};

}  // namespace tessaline
