#pragma once

#include "framework/screens/UIBase.h"

namespace tessaline {

/// Sells the no-ads product. A payment that goes through after the pop-up has closed is granted all the same.
class UINoAdsTips : public UIBase {
public:
    void OnCreateUI() override;
    void OnOpenUI() override {}
    void OnCloseUI() override {}

protected:
    void OnFirstFrame() override;

private:
    void OnCloseBtnClick();

    Handle<Button> btnBuy, btnRestore;
};

}  // namespace tessaline
