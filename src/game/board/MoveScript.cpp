/*
 * Starts a tween on an object and then waits for the same time, so an awaiting caller goes on when
 * the move is over.
 */
#include "game/board/MoveScript.h"

#include "engine/tween/Tweens.h"
#include "game/board/BoardSounds.h"
#include "game/board/Item.h"

namespace tessaline {
namespace {

constexpr float kFlyInSeconds = 0.35f;
constexpr float kFallSecondsPerUnit = 0.0004f;

// `toMove` is tested only after the wait, since it may have been destroyed meanwhile. Taking the
// maximum never shortens a longer `upTime`.
Task EndSlide(Handle<SceneObject> toMove, Handle<Item> tag) {
    if (tag) tag->upTime = std::max(tag->upTime, kSlideSeconds);
    co_await Seconds(kSlideSeconds);
    if (toMove) toMove->Destroy();
}

}  // namespace

void MoveScript::OnCreate() {
    item = GetComponent<Item>();
}

Task MoveScript::MoveToLink(Handle<SceneObject> toMove, std::vector<Vec3> pos, Handle<Item> tag) {
    Sequence slide(Object());
    // Four points get a quarter of kSlideSeconds each. An empty list appends nothing and so never
    // divides by zero.
    for (const Vec3& point : pos) slide.Append(tessaline::Move(Object(), point, kSlideSeconds / pos.size()));
    return EndSlide(toMove, tag);
}

Task MoveScript::MoveToLink(Handle<SceneObject> toMove, Vec3 pos, Handle<Item> tag) {
    MoveLocal(*toMove, pos, kSlideSeconds);
    return EndSlide(toMove, tag);
}

Task MoveScript::Move(Handle<SceneObject> toMove, Vec3 pos) {
    // A height difference of 500 takes 0.2 s.
    const float seconds = kFallSecondsPerUnit * std::abs(toMove->Position().y - pos.y);
    MoveLocal(*toMove, pos, seconds);
    co_await Seconds(seconds);
}

Task MoveScript::MoveToFlyIn(Handle<SceneObject> toMove, Vec3 pos) {
    MoveLocal(*toMove, pos, kFlyInSeconds);
    co_await Seconds(kFlyInSeconds);
    Play(kLandSound);
}

}  // namespace tessaline
