/*
 * Moves objects along a clip's curves and calls the clip's cues on time. Play looks up a state,
 * rewinds and poses the objects at once; OnFrame then advances the time, poses again and calls the
 * cues passed since the last frame. A cue may itself call Play, so OnFrame settles `time_`,
 * `playing_` and the pose before it calls the first one.
 */
#include "engine/effects/Animator.h"

#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace tessaline {
namespace {

void Apply(SceneObject& object, AnimationClip::Property property, float value) {
    using enum AnimationClip::Property;
    switch (property) {
        case X: return object.SetAnchoredPosition({value, object.AnchoredPosition().y});
        case Y: return object.SetAnchoredPosition({object.AnchoredPosition().x, value});
        case Scale: return object.SetLocalScale(value);
        case Rotation: return object.SetLocalRotation(value);
        case Alpha:
            if (const auto group = object.GetComponent<CanvasGroup>()) return group->SetAlpha(value);
            return object.GetComponent<Graphic>()->SetAlpha(value);
    }
}

}  // namespace

void Animator::Describe(Fields& fields) {
    fields("states", states_);
    fields("defaultState", defaultState_);
}

void Animator::Play(const std::string& state) {
    const auto found = states_.find(state);
    if (found == states_.end() || !found->second)
        return Log::Warning("\"" + Object().Path() + "\" has no animation \"" + state + "\"");
    state_ = state;
    playing_ = found->second;
    time_ = 0;
    Pose(*playing_, 0);
}

void Animator::OnEnable() {
    if (!defaultState_.empty()) Play(defaultState_);
}

void Animator::OnFrame() {
    if (!playing_ || Time::Delta() <= 0) return;
    const Asset<AnimationClip> clip = playing_;  // An event may play another.
    // The range leaves out its lower end, so -1 lets a cue at time 0 be called in the first frame.
    // With a duration of 1, a time of 0.9 and a delta of 0.2, `to` is 1.1 and a loop goes on from
    // 0.1.
    const float from = time_ > 0 ? time_ : -1, to = time_ + Time::Delta();
    const bool passedEnd = to >= clip->duration, wraps = passedEnd && clip->loop && clip->duration > 0;
    time_ = wraps ? std::fmod(to, clip->duration) : to;
    if (passedEnd && !wraps) playing_ = nullptr;

    const float now = time_;
    Pose(*clip, now);
    CallEvents(*clip, from, to);
    // The cues at the start of the new pass. When the wrap lands exactly on 0 they wait, as the
    // next frame begins from -1 and would call a cue at 0 again.
    if (wraps && now > 0) CallEvents(*clip, -1, now);
}

void Animator::Pose(const AnimationClip& clip, float time) const {
    for (const auto& track : clip.tracks) Apply(Object().At(track.path), track.property, track.keys.Evaluate(time));
}

void Animator::CallEvents(const AnimationClip& clip, float from, float to) const {
    for (const auto& cue : clip.events)
        if (IsRunning() && cue.time > from && cue.time <= to)
            Binding{Object().At(cue.path), cue.call, cue.argument}.Invoke();
}

}  // namespace tessaline
