#include <algorithm>

#include "engine/platform/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/data/DataMgr.h"
#include "game/board/BoardSounds.h"
#include "game/board/ItemManager.h"
#include "game/board/UIGame.h"

namespace tessaline {
namespace {

/// So that the finger does not hide the pieces.
constexpr float kLiftAboveFinger = 50;
constexpr float kGoHomeSeconds = 0.51f;

}  // namespace

void UIGame::PickUpReadyArea() {
    goingHome_.Kill();
    ReadyPosReset();
    roat = false;  // A drag is never a tap.
    dragging_ = true;
}

void UIGame::ReadyToMove(Vec3 pos) {
    readyMove->SetPosition({pos.x, pos.y + kLiftAboveFinger, 0});
}

bool UIGame::ReadyCanPut() const {
    return std::ranges::all_of(ReadyPieces(),
                               [](const Handle<Item>& piece) { return static_cast<bool>(piece->choiceGrid); });
}

std::vector<Handle<Grid>> UIGame::DropCells() const {
    std::vector<Handle<Grid>> cells;
    for (const auto& piece : ReadyPieces()) cells.push_back(piece->choiceGrid);
    if (cells.empty()) return {};

    if (InTutorial()) {
        // Only the first piece has to be aimed; the second goes to its left.
        if (cells[0] != putIndex_1) return {};
        if (cells.size() == 2) cells[1] = allGrid[putIndex_1->GridPos.x - 1][putIndex_1->GridPos.y];
        return cells;
    }
    // A pair is a little narrower than two cells, and slanted while it turns.
    const bool fits = ReadyCanPut() && (cells.size() == 1 || ShareAnEdge(cells[0]->GridPos, cells[1]->GridPos));
    return fits ? cells : std::vector<Handle<Grid>>{};
}

bool UIGame::IsOverBin() const {
    if (IsRoundOver()) return false;  // A full board that was restored still shows its ready pieces.
    return std::ranges::any_of(ReadyPieces(), [](const Handle<Item>& piece) { return piece->delete_; });
}

void UIGame::ShowDropTarget() {
    const auto targets = dragging_ ? DropCells() : std::vector<Handle<Grid>>{};
    for (const auto& column : allGrid)
        for (const auto& cell : column) cell->SetLit(std::ranges::count(targets, cell) > 0);

    if (dragging_ && IsOverBin()) {
        if (!trashAn.IsRunning()) trashAn = Wobble(*trashBin_);
    } else {
        trashAn.Kill();
        trashBin_->SetLocalRotation(0);
    }
}

void UIGame::DropReadyArea(Vec3 home) {
    dragging_ = false;
    ShowDropTarget();

    if (IsOverBin()) {
        if (DataMgr::playerData->probTrashNum > 0) {
            ReadyDel();
        } else {
            ReadyReset();
            OfferProp(Prop::Trash);
        }
        return SendReadyAreaHome();
    }

    const auto cells = DropCells();
    if (cells.empty()) return CancelDrag();

    const DataMgr::OneSave wholeMove;
    CatchUp();
    const auto pieces = ReadyPieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i]->choiceGrid = cells[i];
    ReadyPut();  // With the first merge begun, if there is one.
    readyMove->SetPosition(home);
    InTutorial() ? AdvanceTutorial() : DealNext();
    if (!IsAtRest()) ItemManager::Instance()->SaveItemLayout();  // The points are saved already; so must the move be.
}

void UIGame::ReadyPut() {
    Play(kLandSound);
    std::vector<std::pair<Cell, int>> placed;
    for (const auto& piece : ReadyPieces()) {
        PutOnBoard(*piece, *piece->choiceGrid);
        placed.emplace_back(piece->self_pos, piece->numLv);
        ScoreChange(1);
    }
    Show(cascade_.Place(Time::Now(), placed));
}

void UIGame::CancelDrag() {
    dragging_ = false;
    ShowDropTarget();
    ReadyReset();
    SendReadyAreaHome();
}

void UIGame::SendReadyAreaHome() {
    goingHome_.Kill();
    goingHome_ = MoveLocal(*readyMove, {0, 0, 0}, kGoHomeSeconds).OnComplete([this] { ReadyPosReset(); });
}

void UIGame::ReadyReset() {
    for (const auto& piece : ReadyPieces()) piece->back = true;
}

void UIGame::ReadyPosReset() {
    for (const auto& piece : ReadyPieces()) piece->back = false;
}

}  // namespace tessaline
