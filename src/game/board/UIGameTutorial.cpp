/*
 * Runs the opening lesson as a small state machine on `step`. StartTutorial lays out the first
 * drop, and AdvanceTutorial then sets up the next one or hands over to normal dealing. The two
 * Allows methods gate input from `step` and from `step4`, which counts the turns made in the last
 * drop.
 */
#include "engine/tween/Tweens.h"
#include "framework/data/DataMgr.h"
#include "game/board/ItemManager.h"
#include "game/board/UIGame.h"

// Three fixed drops: a single piece that merges, a pair, and a pair that must be turned round and sets off a cascade.

namespace tessaline {
namespace {

constexpr int kTurningStep = 3;
constexpr int kTurnsWanted = 2;

const Vec3 kHandRest{0, -752, 0};
constexpr float kHandSeconds = 2.5f;

}  // namespace

void UIGame::StartTutorial() {
    shouzhi->Object().SetActive(true);
    DataMgr::playerData->IsFirstStartGame = false;
    ItemManager::Instance()->state = ItemManager::GameState::NEW;
    putIndex_1 = allGrid[3][2];
    LoadItemCreate(1, 2, 1);
    LoadItemCreate(2, 2, 1);
    LoadReadyItem(1, 1, 0);
    step = 1;
    PointHandAt({188, 0, 0});
    ItemManager::Instance()->SaveItemLayout();
}

void UIGame::AdvanceTutorial() {
    RestHand();
    // Counted up before the test, so the calls see 2, then 3, then 4, which ends the lesson.
    if (++step == 2) {
        putIndex_1 = allGrid[2][2];
        LoadReadyItem(2, 3, 2);
        PointHandAt({-89, 0, 0});
    } else if (step == kTurningStep) {
        putIndex_1 = allGrid[2][3];
        LoadReadyItem(2, 2, 3);
        shouzhi->Play("shouzhi");
    } else {
        ItemManager::Instance()->state = ItemManager::GameState::CHECK;
        shouzhi->Object().SetActive(false);
        DealNext();
    }
}

bool UIGame::TutorialAllowsTurn() const {
    return !InTutorial() || (step == kTurningStep && step4 < kTurnsWanted);
}

bool UIGame::TutorialAllowsDrag() const {
    // In the turning step a drag has to wait for the second turn, or the piece could be put down
    // the wrong way round.
    return step != kTurningStep || step4 == kTurnsWanted;
}

void UIGame::TutorialOnTurn() {
    // The count moves only in the turning step, as && stops before the increment in the others.
    if (step == kTurningStep && ++step4 == kTurnsWanted) PointHandAt({-89, 181, 0});
}

void UIGame::PointHandAt(Vec3 target) {
    // The hand's tween loops forever, so the old one must be killed before another starts from the
    // rest position.
    RestHand();
    shouzhi->Play("Def");
    shouzhiTween = MoveLocal(shouzhi->Object(), target, kHandSeconds).SetLoops(kForever);
}

void UIGame::RestHand() {
    shouzhiTween.Kill();
    shouzhi->Object().SetLocalPosition(kHandRest);
}

}  // namespace tessaline
