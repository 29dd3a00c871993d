#pragma once

#include "framework/screens/UIBase.h"

namespace tessaline {

/// The board's menu: play on, build the board screen anew from the save, or go to the main screen.
class UIPause : public UIBase {
public:
    void OnCreateUI() override;
    void OnOpenUI() override {}
    void OnCloseUI() override {}

private:
    void OnContinueBtnClick();
    void OnRestartBtnClick();
    void OnReturnBtnClick();
    void OnCloseBtnClick();
};

}  // namespace tessaline
