#pragma once

#include "engine/effects/AnimationClip.h"
#include "engine/scene/Component.h"

namespace tessaline {

/// Plays one of its named clips at a time.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the start. An unknown name is logged and changes nothing.
    void Play(const std::string& state);
    /// The name played last; empty before the first.
    const std::string& State() const { return state_; }

protected:
    void OnEnable() override;
    void OnFrame() override;
    double NextFrameIn() const override { return playing_ ? 0 : kNeverDue; }

private:
    void Pose(const AnimationClip& clip, float time) const;
    /// Calls the events after `from` up to and including `to`.
    void CallEvents(const AnimationClip& clip, float from, float to) const;

    std::map<std::string, Asset<AnimationClip>> states_;
    /// Played each time the animator is enabled.
    std::string defaultState_;

    std::string state_;
    Asset<AnimationClip> playing_;
    float time_ = 0;
};

}  // namespace tessaline
