/*
 * Gives a piece its looks and takes it through its stages: into the ready area, from slot to slot,
 * onto a cell and away. Tweens that a later stage may have to cut short are held in moving_,
 * scaling_ and twinkleAn. StandOn and Leave stop all three before they change anything, or an old
 * animation would go on pulling at the piece.
 */
#include "game/board/Item.h"

#include <fmt/core.h>

#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/data/DataPath.h"

namespace tessaline {
namespace {

constexpr float kFlyInSeconds = 0.6f;
constexpr float kFlyInFromY = -340;
constexpr float kSpinAwaySeconds = 0.8f;
constexpr float kWobbleStepSeconds = 0.085f;
constexpr float kBlinkSeconds = 0.8f;

}  // namespace

void Item::Describe(Fields& fields) {
    fields("img", img);
    fields("lvUpEff", lvUpEff);
    fields("roatIndex", roatIndex);
    fields("grip", grip_);
}

void Item::OnCreate() {
    move = Object().GetOrAddComponent<MoveScript>();
}

void Item::SetLevel(int level) {
    numLv = level;
    // Past the top level the number changes but the picture stays, so the vanishing piece shrinks
    // with its old image.
    if (level <= kTopLevel)
        img->SetSprite(Resources::Load<Sprite>(fmt::format("{}{}", DataPath::ItemImagePath, level)));
}

void Item::FlyIn(Vec3 slot) {
    // Starts straight below the slot, so the piece only rises.
    Object().SetLocalPosition({slot.x, kFlyInFromY, 0});
    MoveToSlot(slot, kFlyInSeconds);
    scaling_ = Sequence(*this)
                   .Append(Scale(Object(), 1, kFlyInSeconds))
                   .Join(Fade(*img, 1, kFlyInSeconds))
                   .Join(Rotate(Object(), 0, kFlyInSeconds));
}

void Item::MoveToSlot(Vec3 slot, float seconds) {
    moving_.Kill();
    moving_ = MoveLocal(Object(), slot, seconds);
}

void Item::StopMoving() {
    moving_.Kill();
    scaling_.Kill();
    twinkleAn.Kill();
}

void Item::StandOn(Grid& cell) {
    StopMoving();
    // With CanDrag off the piece no longer counts as ready, and its drag and tap handlers ignore
    // it.
    CanDrag = delete_ = false;
    self_pos = cell.GridPos;
    choiceGrid = cell;
    grip_->SetActive(false);
    img->SetColor(kWhite);
    Object().SetPosition(cell.Object().Position());
    Object().SetLocalScale(1);
    Object().SetLocalRotation(0);
}

void Item::Leave() {
    StopMoving();
    leaving_ = true;
    grip_->SetActive(false);
    GetComponent<Area>()->SetEnabled(false);
}

void Item::SpinAway() {
    // Comes first, as it would otherwise leave older tweens running against the turn and the
    // shrink.
    Leave();
    RotateBy(Object(), 360, kSpinAwaySeconds);
    Scale(Object(), 0, kSpinAwaySeconds).OnComplete([this] { Object().Destroy(); });
}

void Item::ShakeAn(bool anPlay) {
    twinkleAn.Kill();
    // A wobble killed halfway would leave the piece tilted.
    Object().SetLocalRotation(0);
    if (anPlay) twinkleAn = Wobble(Object());
}

void Item::PropStateAnStart() {
    if (!img) return;
    // The blink and the wobble share twinkleAn, so starting one ends the other.
    twinkleAn.Kill();
    twinkleAn =
        Sequence(*this).Append(Fade(*img, 0.5f, kBlinkSeconds)).Append(Fade(*img, 1, kBlinkSeconds)).SetLoops(kForever);
}

void Item::PropStateAnEnd() {
    if (!img) return;
    std::exchange(twinkleAn, {}).Kill();
    img->SetColor(kWhite);
}

void Item::PrintInfo() const {
    // Cells count from 0 and the log from 1: {0, 4} is logged as 1 and 5.
    Log::Info(fmt::format("在{}列{}行生成了{}", self_pos.x + 1, self_pos.y + 1, numLv));
}

Tween Wobble(SceneObject& object) {
    Sequence wobble(object);
    // One round takes 4 × 0.085 = 0.34 seconds and ends upright, where the next begins.
    for (const float degrees : {4.f, 0.f, -4.f, 0.f}) wobble.Append(Rotate(object, degrees, kWobbleStepSeconds));
    return wobble.SetLoops(kForever);
}

}  // namespace tessaline
