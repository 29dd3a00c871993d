#include "game/screens/UIInterstitialAdsTip.h"

#include <algorithm>

#include "engine/platform/Time.h"

namespace tessaline {

void UIInterstitialAdsTip::OnCreateUI() {
    txtTips = Object().At("txtTips").GetComponent<Text>();
}

void UIInterstitialAdsTip::OnOpenUI() {
    cd = 2;
    txtTips->SetText("The Ads is not ready yet");
}

void UIInterstitialAdsTip::OnCloseUI() {
    cd = 0;
    deltaTime = 0;
}

double UIInterstitialAdsTip::NextFrameIn() const {
    return std::max(1 - deltaTime, 0.f) / Time::Scale();
}

void UIInterstitialAdsTip::OnFrame() {
    deltaTime += Time::Delta();
    if (deltaTime < 1) return;
    deltaTime -= 1;
    if (--cd <= 0) DoCloseUI();
}

}  // namespace tessaline
