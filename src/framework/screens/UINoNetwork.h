#pragma once

#include "framework/screens/UIBase.h"

namespace tessaline {

/// The pop-up that stays until the device is online again, and then runs the action that was waiting for that.
class UINoNetwork : public UIBase {
public:
    void Describe(Fields& fields) override;

    void OnCreateUI() override {}
    void OnOpenUI() override {}
    void OnCloseUI() override {}
    void OnFinished() {}

    void SetCallback(std::function<void()> callback) { callBack = std::move(callback); }

protected:
    void OnFirstFrame() override;

private:
    /// Online, runs the pending action and gives true. Offline, puts a new pop-up in this one's place.
    bool TryToLeave();

    Handle<Button> closeBtn, tryAgainBtn;
    std::function<void()> callBack;
};

}  // namespace tessaline
