/*
 * Steps through a list of sprites by gathering time until an interval has passed. OnEnable and
 * OnDisable sign the animator on and off at the FrameController, whose fixed steps call
 * DoFrameAni. That gathers time and hands over to ShowNextFrame, which sets the sprite, runs the
 * callbacks and moves the index. Play, Pause and Stop only change the state that the next step
 * reads.
 */
#include "framework/widgets/FrameAnimator.h"

#include "engine/platform/Time.h"
#include "framework/widgets/FrameController.h"

namespace tessaline {

void FrameAnimator::Describe(Fields& fields) {
    fields("frameSprites", frameSprites);
    fields("播放时长", 播放时长);
    fields("循环播放", 循环播放);
    fields("sp", sp);
    fields("img", img);
    fields("isStop", isStop);
    fields("自动播放", 自动播放);
    fields.Action("Play", [this] { Play(); });
    fields.Action("Pause", [this] { Pause(); });
    fields.Action("Stop", [this] { Stop(); });
}

void FrameAnimator::OnTemplateLoaded() {
    if (!sp) sp = GetComponent<SpriteRenderer>();
    if (!img) img = GetComponent<Image>();
}

void FrameAnimator::OnEnable() {
    if (FrameController::This) FrameController::This->AddFrameAni(*this);
}

void FrameAnimator::OnFirstFrame() {
    hasStarted_ = true;
    // Overrides what Play or Pause set before the first frame.
    isStop = !自动播放;
    MeasureInterval();
}

void FrameAnimator::OnDisable() {
    if (FrameController::This) FrameController::This->RemoveFrameAni(*this);
}

void FrameAnimator::Play() {
    if (!循环播放) Rewind();
    isStop = false;
}

// The sprite shown last stays visible, as Rewind touches only the counters.
void FrameAnimator::Stop() {
    Pause();
    Rewind();
}

void FrameAnimator::Rewind() {
    frameIndex = 0;
    curFrameTime = 0;
}

// One second over 4 sprites is 0.25 each. The check avoids dividing by zero.
void FrameAnimator::MeasureInterval() {
    if (!frameSprites.empty()) frameIntervals = 播放时长 / frameSprites.size();
}

void FrameAnimator::DoFrameAni() {
    if (IsDestroyed() || !hasStarted_ || isStop || frameSprites.empty()) return;
    curFrameTime += Time::Delta();
    if (curFrameTime < frameIntervals) return;
    // Measured anew for each frame, so a changed list or duration counts from the next interval.
    MeasureInterval();
    ShowNextFrame();
    // Time beyond the interval is dropped: with steps of 0.02 and an interval of 0.05, a frame
    // lasts 0.06.
    curFrameTime = 0;
}

void FrameAnimator::ShowNextFrame() {
    if (frameIndex >= std::ssize(frameSprites)) frameIndex = 0;  // The list has been shortened.
    SetSprite(frameSprites[frameIndex]);
    // Callbacks are called through copies, as one may replace itself.
    if (const auto callback = callbacks[frameIndex]) callback();
    if (++frameIndex < std::ssize(frameSprites)) return;

    if (const auto callback = onComplete) callback();
    // A single pass ends here; the index is then reset so that the next pass begins with the first
    // sprite.
    if (!循环播放) isStop = true;
    frameIndex = 0;
}

void FrameAnimator::SetSprite(const Asset<Sprite>& sprite) const {
    if (img) img->SetSprite(sprite);
    if (sp) sp->SetSprite(sprite);
}

}  // namespace tessaline
