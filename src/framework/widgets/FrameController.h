#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace tessaline {

class FrameAnimator;

/// Advances the enabled frame animators at every fixed step, in the order they were enabled. One to a scene.
class FrameController : public Component {
public:
    /// The one created last.
    static inline Handle<FrameController> This;

    void Describe(Fields& fields) override { fields("roleIndex", roleIndex); }

    void AddFrameAni(FrameAnimator& ani);
    void RemoveFrameAni(FrameAnimator& ani);

    /// A timer for each interval: asked once a frame, it is true once every `dtime` seconds.
    bool IsDeltaTime(float dtime);

    int roleIndex = 0;

protected:
    void OnCreate() override { This = this; }
    void OnFixedStep() override;
    /// Its animators count fixed steps, so they need every one while any of them plays, and none otherwise.
    double NextFrameIn() const override;

private:
    std::vector<Handle<FrameAnimator>> listAni;
    std::map<float, float> dicDeltaTime;
};

}  // namespace tessaline
