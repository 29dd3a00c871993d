/*
 * Gives each button of the board's menu its way out. Continue dismisses the pop-up and resumes
 * play directly, while restart, return and close all go through DismissAfterAd under one shared
 * placement name. They differ only in the last step they pass along: leaving for the board screen,
 * leaving for the main screen, or resuming play.
 */
#include "game/screens/UIPause.h"

#include "framework/audio/AudioManager.h"
#include "framework/screens/UIName.h"
#include "game/screens/Choices.h"

namespace tessaline {
namespace {

constexpr char kPlacement[] = "UIPause";

}  // namespace

void UIPause::OnCreateUI() {
    Register("ContinueBtn").onClick = [this](const PointerEvent&) { OnContinueBtnClick(); };
    Register("RestartBtn").onClick = [this](const PointerEvent&) { OnRestartBtnClick(); };
    Register("ReturnBtn").onClick = [this](const PointerEvent&) { OnReturnBtnClick(); };
    Register("CloseBtn").onClick = [this](const PointerEvent&) { OnCloseBtnClick(); };
}

void UIPause::OnContinueBtnClick() {
    PlayClickSound();
    Dismiss(ResumePlay);
}

void UIPause::OnRestartBtnClick() {
    PlayClickSound();
    DismissAfterAd(*this, kPlacement, [] { LeaveBoardFor(UIName::UIGame); });
}

void UIPause::OnReturnBtnClick() {
    PlayClickSound();
    DismissAfterAd(*this, kPlacement, [] { LeaveBoardFor(UIName::UIMain); });
}

void UIPause::OnCloseBtnClick() {
    PlayClickSound();
    DismissAfterAd(*this, kPlacement, ResumePlay);
}

}  // namespace tessaline
