/*
 * Plays, mixes out and resets skeleton animations for a screen, with `acEnd` holding the one
 * completion that is still awaited.
 */
#include <algorithm>

#include "engine/effects/SkeletonGraphic.h"
#include "framework/screens/UIBase.h"

namespace tessaline {

void UIBase::PlayNamedAnimation(const Handle<SkeletonGraphic>& skeleton, std::string name, bool loop,
                                std::function<void()> funEnd, bool isReplace) {
    if (!skeleton) return;
    skeleton->timeScale = 1;
    skeleton->Initialize();
    if (isReplace) std::ranges::replace(name, '_', ' ');
    skeleton->SetAnimation(kSkeletonTrack, name, loop);

    acEnd = std::make_unique<Entity>();
    skeleton->onComplete.Add(*acEnd, [this, funEnd = std::move(funEnd)] {
        // Dropped before `funEnd` runs, so a looping animation reports once, and a subscription
        // that `funEnd` makes by playing another animation is kept.
        acEnd.reset();
        if (funEnd && !IsDestroyed()) funEnd();
    });
}

void UIBase::StopAnim(const Handle<SkeletonGraphic>& skeleton, int trackIndex, float mixDuration) {
    skeleton->SetEmptyAnimation(trackIndex, mixDuration);
}

void UIBase::ResetAnim(const Handle<SkeletonGraphic>& skeleton) {
    if (skeleton) skeleton->SetToSetupPose();
}

}  // namespace tessaline
