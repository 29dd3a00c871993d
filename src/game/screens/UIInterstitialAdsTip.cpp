#include "game/screens/UIInterstitialAdsTip.h"

#include <algorithm>

#include "engine/platform/Time.h"
#include "engine/scene/Timeline.h"

namespace tessaline {

void UIInterstitialAdsTip::OnCreateUI() {
    txtTips = Object().At("txtTips").GetComponent<Text>();
}

void UIInterstitialAdsTip::OnOpenUI() {
    cd = 2;
    nextSecondAt_ = Time::Now() + 1;
    txtTips->SetText("The Ads is not ready yet");
}

void UIInterstitialAdsTip::OnCloseUI() {
    cd = 0;
    deltaTime = 0;
}

double UIInterstitialAdsTip::NextFrameIn() const {
    if (Time::Scale() <= 0) return kNeverDue;
    return std::max(nextSecondAt_ - Time::Now(), 0.0) / Time::Scale();
}

void UIInterstitialAdsTip::OnFrame() {
    // Counted on the clock, which a rest moves on too; the frame that ends a rest is no longer than any other.
    deltaTime = static_cast<float>(Time::Now() - (nextSecondAt_ - 1));
    if (deltaTime < 1 - kTimeTolerance) return;
    nextSecondAt_ += 1;
    if (--cd <= 0) DoCloseUI();
}

}  // namespace tessaline
