#pragma once

#include "engine/ui/Text.h"
#include "framework/screens/UIBase.h"

namespace tessaline {

/// Says for two seconds that no ad is ready, and then hides itself.
class UIInterstitialAdsTip : public UIBase {
public:
    void OnCreateUI() override;
    void OnOpenUI() override;
    void OnCloseUI() override;

protected:
    void OnFrame() override;
    /// The next whole second of the count.
    double NextFrameIn() const override;

private:
    Handle<Text> txtTips;
    int cd = 3;                ///< Whole seconds left.
    float deltaTime = 0;       ///< How much of the second now counting has passed, read off the clock.
    double nextSecondAt_ = 0;  ///< Game time at which that second ends.
};

}  // namespace tessaline
