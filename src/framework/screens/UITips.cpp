/*
 * Plays a toast as three tweens: the text rises while text and background wait and then fade
 * together. Each new message kills the running tweens, restores the starting look and begins
 * again, so messages never overlap on the one instance.
 */
#include "framework/screens/UITips.h"

#include "engine/tween/Tweens.h"
#include "framework/screens/UIManager.h"

namespace tessaline {
namespace {

constexpr float kRise = 50, kRiseSeconds = 2, kFadeSeconds = 1;

}  // namespace

void UITips::OnCreate() {
    txtTips = Object().At("txtTips").GetComponent<Text>();
    bg = Object().At("txtTips/tipBg").GetComponent<Image>();
}

void UITips::OnFirstFrame() {
    UIManager::Instance()->uiTips = this;
    bg->Object().SetLocalPosition(Vec3{0});
}

void UITips::SetTips(std::string tips, float seconds) {
    stayTime = seconds;
    txtTips->SetText(std::move(tips));
    StartOver();
}

void UITips::Hold() {
    // Killed before the rewind, as a tween still running would move or fade the label again.
    for (const Tween& tween : {MoveY, Fadeself, FadeTxt}) tween.Kill();
    Rewind();
}

void UITips::StartOver() {
    Hold();
    DoAnimator();
}

void UITips::Rewind() {
    txtTips->Object().SetLocalPosition(Vec3{0});
    txtTips->SetColor(kWhite);
    bg->SetColor(kBlack);
}

void UITips::DoAnimator() {
    MoveY = MoveLocal(txtTips->Object(), Axis::Y, kRise, kRiseSeconds);
    Fadeself = Fade(*bg, 0, kFadeSeconds).SetDelay(stayTime);
    // With a stay of 3 seconds the rise ends at 2, the fade runs from 3 to 4, and then the object
    // is switched off.
    FadeTxt = Fade(*txtTips, 0, kFadeSeconds).SetDelay(stayTime).OnComplete([this] { Object().SetActive(false); });
}

}  // namespace tessaline
