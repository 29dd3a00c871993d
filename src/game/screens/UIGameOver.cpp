/*
 * Offers three ways out of a finished round, whose data is reset as soon as the screen opens,
 * whichever way is chosen. Retry and close go through the interstitial gate and hand Dismiss their
 * follow-up, so it is dropped if the screen has already been left. The prop button goes through
 * the rewarded gate and grants its props in either case.
 */
#include "game/screens/UIGameOver.h"

#include "framework/audio/AudioManager.h"
#include "framework/data/DataMgr.h"
#include "framework/screens/UIName.h"
#include "game/board/UIGame.h"
#include "game/screens/Choices.h"

namespace tessaline {
namespace {

constexpr char kPlacement[] = "UIGameOver";

void DealNewBoard() {
    UIGame::Instance()->Init();
}

void ClearBoardAndGoHome() {
    // Both lists must be replaced before LeaveBoardFor, which begins by saving the player data.
    DataMgr::playerData->Itemlv = Flatten(Levels{});
    DataMgr::playerData->ready_itemlv = std::vector{0};
    LeaveBoardFor(UIName::UIMain);
}

}  // namespace

void UIGameOver::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("propBtn", propBtn);
    fields("retryBtn", retryBtn);
    fields("closeBtn", closeBtn);
    fields("lifeScore", lifeScore);
}

void UIGameOver::OnCreateUI() {
    lifeScore->SetText(std::to_string(DataMgr::playerData->life_score));
    propBtn->onClick.Add(*this, [this] { OnPropBtnClick(); });
    retryBtn->onClick.Add(*this, [this] { OnRetryBtnClick(); });
    closeBtn->onClick.Add(*this, [this] { OnCloseBtnClick(); });
}

void UIGameOver::OnOpenUI() {
    PlayerData& player = *DataMgr::playerData;
    player.IsPlayGame = true;
    player.is_revive = false;
    player.is_record = false;
    player.Bureauscore = 0;
}

void UIGameOver::OnPropBtnClick() {
    PlayClickSound();
    RewardAfterAd(*this, kPlacement, [](const Handle<UIBase>& screen) {
        // Granted ahead of the check below, since the ad has been watched even if the screen is
        // gone.
        GrantProps({.trashBins = 2, .bombs = 2});
        if (!screen) return;  // Another choice has already dealt a board, or gone home.
        screen->Dismiss();
        DealNewBoard();
    });
}

void UIGameOver::OnRetryBtnClick() {
    PlayClickSound();
    DismissAfterAd(*this, kPlacement, DealNewBoard);
}

void UIGameOver::OnCloseBtnClick() {
    PlayClickSound();
    DismissAfterAd(*this, kPlacement, ClearBoardAndGoHome);
}

}  // namespace tessaline
