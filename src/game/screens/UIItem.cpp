/*
 * Runs a pop-up over the board whose claim button earns one of each prop through the rewarded
 * gate, while its close button passes the interstitial gate; both hand Dismiss a follow-up that
 * resumes play.
 */
#include "game/screens/UIItem.h"

#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "game/screens/Choices.h"

namespace tessaline {
namespace {

constexpr char kPlacement[] = "UIItem";
constexpr float kNoBtnDelay = 1.5f, kNoBtnGrowSeconds = 0.5f;

}  // namespace

void UIItem::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("noBtn", noBtn);
}

void UIItem::OnCreateUI() {
    Register("ClaimBtn").onClick = [this](const PointerEvent&) { OnClaimBtnClick(); };
    Register("CloseBtn").onClick = [this](const PointerEvent&) { OnCloseBtnClick(); };
    Register("NoClaimBtn").onClick = [this](const PointerEvent&) { OnNoClaimBtnClick(); };
    // Counted from creation: after 1.5 seconds noBtn is switched on, and 0.5 seconds later it has
    // reached full scale.
    CallLater(kNoBtnDelay, [this] { NoBtnShow(); });
}

void UIItem::NoBtnShow() {
    noBtn->SetActive(true);
    Scale(*noBtn, 1, kNoBtnGrowSeconds);
}

void UIItem::OnClaimBtnClick() {
    PlayClickSound();
    ClaimProps(*this, kPlacement, {.trashBins = 1, .bombs = 1});
}

void UIItem::OnCloseBtnClick() {
    PlayClickSound();
    DismissAfterAd(*this, kPlacement, ResumePlay);
}

}  // namespace tessaline
