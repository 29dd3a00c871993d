/*
 * Counts, offers and spends the two props. A trash bin replaces the ready pieces with a new deal,
 * and a bomb removes one piece through the rules, so that their board and the shown one stay
 * alike. Both save the layout after the count has changed.
 */
#include "engine/platform/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataMgr.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIName.h"
#include "game/board/ItemManager.h"
#include "game/board/UIGame.h"
#include "game/screens/UILevelUp.h"

namespace tessaline {
namespace {

// The object outlives its shrinking by 0.01 s, so the tween can finish first.
constexpr float kBombedShrinkSeconds = 0.4f, kBombedLifeSeconds = 0.41f;

// Exactly one of the two is visible: a count of 3 shows the label, 0 shows the mark.
void ShowCount(int count, Text& label, SceneObject& addMark) {
    addMark.SetActive(count <= 0);
    label.Object().SetActive(count > 0);
    label.SetText(std::to_string(count));
}

}  // namespace

void UIGame::ShowPropCounts() {
    ShowCount(DataMgr::playerData->probTrashNum, *trash_tex, *trashAddImg);
    ShowCount(DataMgr::playerData->probBombNum, *bomb_tex, *bombAddImg);
}

// A negative number spends, as in ReadyDel. The stock is not checked here; DropReadyArea does that
// before it discards.
void UIGame::GetTrashProp(int number) {
    DataMgr::playerData->probTrashNum = SaturatingAdd(DataMgr::playerData->probTrashNum, number);
    ShowPropCounts();
}

void UIGame::GetBombProp(int number) {
    DataMgr::playerData->probBombNum = SaturatingAdd(DataMgr::playerData->probBombNum, number);
    ShowPropCounts();
}

void UIGame::ReadyDel() {
    for (const auto& piece : ReadyPieces()) {
        // Taken out of readyMove, the old pieces neither travel home with it nor mix with the new
        // deal.
        piece->Object().SetParent(Object());
        piece->SpinAway();
    }
    GetTrashProp(-1);
    ReadyAreaCreate(HasDoubleSpace());
    // One save for both, so that no restart brings back what the player paid to discard.
    ItemManager::Instance()->SaveItemLayout();
}

void UIGame::Bomb(Item& piece) {
    // The tutorial needs its pieces, and a round that is over cannot be rescued.
    CatchUp();  // A merge may have come due for it.
    // Returning here spends no bomb, since the count drops only at the end.
    if (!piece.IsAtRest() || InTutorial() || IsRoundOver() || IsUnderPopUp()) return;
    const DataMgr::OneSave wholeMove;
    Show(cascade_.Remove(Time::Now(), piece.self_pos));
    bombAn->Object().SetLocalPosition(piece.Object().LocalPosition());
    bombAn->Play("bomb");
    Scale(piece.Object(), 0, kBombedShrinkSeconds);
    piece.Object().DestroyAfter(kBombedLifeSeconds);
    GetBombProp(-1);
    ItemManager::Instance()->SaveItemLayout();
}

void UIGame::OfferProp(Prop prop) {
    // The prop is passed on only if the screen did open; after a refusal there may be none to
    // receive it.
    if (OpenPopUp(UIName::UILevelUp))
        UIManager::Instance()->GetUI<UILevelUp>(UIName::UILevelUp)->GetProp(static_cast<int>(prop));
}

void UIGame::OnTrashBtnClick(const PointerEvent&) {
    PlayClickSound();
    // With bins in stock a click only sounds, as a bin is spent by dropping the ready pieces on
    // it.
    if (DataMgr::playerData->probTrashNum <= 0) OfferProp(Prop::Trash);
}

void UIGame::OnBombBtnClick(const PointerEvent&) {
    PlayClickSound();
    if (DataMgr::playerData->probBombNum <= 0) OfferProp(Prop::Bomb);
}

void UIGame::CancelRocket() {
    propMask->SetActive(false);
    use_trash = false;
    Tip->SetActive(false);
    for (const auto& piece : PlacedPieces()) piece->PropStateAnEnd();
    // HasToDecide is false under PROP, so OnFrame decides nothing until the state changes.
    ItemManager::Instance()->state = ItemManager::GameState::GAME;
}

}  // namespace tessaline
