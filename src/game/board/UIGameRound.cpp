#include <algorithm>
#include <functional>

#include "engine/platform/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/data/DataMgr.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIName.h"
#include "framework/util/TweenExt.h"
#include "game/board/BoardSounds.h"
#include "game/board/ItemManager.h"
#include "game/board/UIGame.h"

namespace tessaline {
namespace {

using enum ItemManager::GameState;

constexpr float kPulseSeconds = 1;
constexpr float kNewRoundSaveDelay = 1;

}  // namespace

void UIGame::OnFrame() {
    CatchUp();
    if (IsDragUnderPopUp()) CancelDrag();  // Or letting go would make a move that the player cannot see.
    if (!HasToDecide()) return;

    ItemManager::GameState& state = ItemManager::Instance()->state;
    if (InTutorial()) {
        state = NEW;
        return;
    }
    const bool lost = IsLost();
    if (lost && state == GAMEOVER) return StartGameOver();
    state = lost ? GAMEOVER : GAME;
    // The board was full at the last drop, and a merge or a bomb has made room since.
    if (readyMove->ChildCount() == 0) DealNext();
}

double UIGame::NextFrameIn() const {
    // Not for a drag as such: one held still needs no frame, and its moves bring their own.
    if (IsDragUnderPopUp() || HasToDecide()) return 0;
    if (cascade_.IsAtRest()) return kNeverDue;
    return Time::Scale() > 0 ? std::max(cascade_.NextDueAt() - Time::Now(), 0.0) / Time::Scale() : kNeverDue;
}

bool UIGame::IsDragUnderPopUp() const {
    return dragging_ && IsUnderPopUp();
}

bool UIGame::HasToDecide() const {
    const ItemManager::GameState state = ItemManager::Instance()->state;
    if (state == PROP || roundOver_) return false;
    if (InTutorial()) return state != NEW;
    // The board decides, and not the state alone: a pop-up may have overwritten a CHECK.
    const bool undecided = state == CHECK || state == GAMEOVER || IsLost() || readyMove->ChildCount() == 0;
    return undecided && IsAtRest();
}

bool UIGame::IsLost() const {
    return ItemManager::Instance()->IsFull();
}

bool UIGame::IsAtRest() const {
    return cascade_.IsAtRest() && std::ranges::all_of(Items->Children(), [](const auto& child) {
               return child->template FirstComponent<Item>()->IsAtRest();
           });
}

bool UIGame::IsRoundOver() const {
    // By the cells and not by IsLost, which also counts the pieces that a new round is clearing away.
    const bool full = std::ranges::none_of(AllCells(), std::bind_front(&UIGame::GridIsNull, this));
    return roundOver_ ||
           (full && std::ranges::none_of(AllCells(), [this](Cell cell) { return cascade_.IsInMerge(cell); }));
}

void UIGame::StartGameOver() {
    roundOver_ = true;
    for (const auto& piece : PlacedPieces()) GameOverAn(*piece);
    CallLater(kPulseSeconds, [this] {
        if (roundOver_) GameOverAnEnd();
    });
    ItemManager::Instance()->state = UI;
}

void UIGame::GameOverAn(Item& item) {
    SceneObject& picture = item.img->Object();
    Sequence pulse(picture);
    for (const float scale : {0.8f, 1.f, 0.8f, 1.f}) pulse.Append(Scale(picture, scale, kPulseSeconds / 4));
}

void UIGame::GameOverAnEnd() {
    Play(kGameOverSound);
    UIManager::Instance()->OpenUI(UIName::UIGameOver, true);
    DataMgr::SavaPlayerData();
}

void UIGame::Init() {
    roundOver_ = false;
    for (const auto& piece : PlacedPieces()) piece->SpinAway();
    for (const Cell& cell : AllCells()) allGrid[cell.x][cell.y]->hasItem = false;
    cascade_.Clear();
    ScoreChange(0);

    for (const auto& piece : ReadyPieces()) piece->SpinAway();
    if (dragging_) CancelDrag();
    ReadyAreaCreate(HasDoubleSpace());

    TweenExt::DoDelay(*this, kNewRoundSaveDelay).OnComplete([] { ItemManager::Instance()->SaveItemLayout(); });
    DataMgr::SavaPlayerData();
    ItemManager::Instance()->state = GAME;
}

}  // namespace tessaline
