/*
 * Keeps the list of enabled animators and drives them from its own fixed step. Animators add and
 * remove themselves, and NextFrameIn asks for steps only while one of them plays. IsDeltaTime is
 * independent of the list.
 */
#include "framework/widgets/FrameController.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "framework/widgets/FrameAnimator.h"

namespace tessaline {

void FrameController::AddFrameAni(FrameAnimator& ani) {
    listAni.emplace_back(ani);
}

void FrameController::RemoveFrameAni(FrameAnimator& ani) {
    std::erase(listAni, HandleTo(&ani));
}

double FrameController::NextFrameIn() const {
    const bool playing = std::ranges::any_of(listAni, [](const auto& ani) { return ani && ani->IsPlaying(); });
    return playing ? 0 : kNeverDue;
}

void FrameController::OnFixedStep() {
    // Over a copy: a frame's callback may enable or disable animators.
    for (const auto& ani : std::vector(listAni))
        if (ani && ani->IsRunning()) Guarded([&] { ani->DoFrameAni(); });
}

// Callers with the same `dtime` share a timer. The first call starts it and is false; later the
// excess is kept, so 1.02 gathered for an interval of 1 leaves 0.02.
bool FrameController::IsDeltaTime(float dtime) {
    const auto [timer, isNew] = dicDeltaTime.try_emplace(dtime, 0);
    float& gathered = timer->second;
    gathered += Time::Delta();
    if (isNew || gathered < dtime) return false;
    gathered -= dtime;
    return true;
}

}  // namespace tessaline
