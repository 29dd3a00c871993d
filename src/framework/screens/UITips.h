#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/UIBase.h"

namespace tessaline {

/// A text toast that rises and fades. One instance shows every message; see UIManager::ShowTips.
class UITips : public UIBase {
public:
    void OnCreateUI() override {}
    void OnOpenUI() override {}
    void OnCloseUI() override {}

    /// Cuts the last message short. This one begins to fade after `seconds`.
    void SetTips(std::string tips, float seconds);
    /// The message stands whole, and its time does not run, until StartOver or the next message.
    void Hold();
    /// The message stands whole again for its full time, and then fades.
    void StartOver();

    Handle<Text> txtTips;
    Handle<Image> bg;
    float stayTime = 1;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override { Rewind(); }

private:
    void Rewind();
    void DoAnimator();

    Tween MoveY, Fadeself, FadeTxt;
};

}  // namespace tessaline
