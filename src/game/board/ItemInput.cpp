/*
 * Turns gestures on a ready piece into calls on UIGame, which holds the state of the turn and the
 * drag. A press sets `roat`, and the click that follows uses it up to turn the ready area. A drag
 * runs from PickUpReadyArea through ReadyToMove to DropReadyArea, while Touch keeps track of the
 * cell or bin underneath.
 */
#include "engine/physics/Contacts.h"
#include "game/board/Item.h"
#include "game/board/UIGame.h"

namespace tessaline {

void Item::OnPointerDown(const PointerEvent&) {
    UIGame& board = *UIGame::Instance();
    if (!IsReady() || back || board.inRoat || !board.TutorialAllowsTurn()) return;
    board.ReadyResetRecord();
    board.roat = true;
}

void Item::OnPointerClick(const PointerEvent&) {
    UIGame& board = *UIGame::Instance();
    // The exchange comes last, so a refused click leaves the flag set.
    if (!IsReady() || back || !std::exchange(board.roat, false)) return;
    board.ReadyRoat();
    board.TutorialOnTurn();
}

void Item::OnBeginDrag(const PointerEvent&) {
    UIGame& board = *UIGame::Instance();
    if (!IsReady() || !board.TutorialAllowsDrag()) return;
    startPos = board.readyMove->Parent()->Position();  // Its home, also when it is caught on the way there.
    board.PickUpReadyArea();
}

void Item::OnDrag(const PointerEvent& event) {
    UIGame& board = *UIGame::Instance();
    // OnBeginDrag may have refused the drag, so each later step asks whether one is running.
    if (IsReady() && board.IsDragging()) board.ReadyToMove(event.WorldPosition());
}

void Item::OnEndDrag(const PointerEvent&) {
    UIGame& board = *UIGame::Instance();
    if (!IsReady() || !board.IsDragging()) return;
    Contacts::Current().Update();  // A flick moves and lets go within one frame.
    board.DropReadyArea(startPos);
}

void Item::Touch(const Area& other, bool touching) {
    if (load || !IsReady()) return;
    UIGame& board = *UIGame::Instance();
    if (other.Object().tag == "Grid") {
        const auto cell = other.GetComponent<Grid>();
        // An occupied cell clears the choice, so an earlier one does not linger.
        choiceGrid = touching && !back && !cell->hasItem ? cell : nullptr;
    } else if (other.Object().tag == "Trash") {
        delete_ = touching && !board.InTutorial();
    }
    board.ShowDropTarget();
}

}  // namespace tessaline
