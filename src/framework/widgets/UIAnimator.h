#pragma once

#include "framework/widgets/UIEffect.h"

namespace tessaline {

/// Plays a list of steps one after another. Each time it is enabled it puts the targets of the steps that bring
/// something in at their starting points. Deactivating its object stops the list, but not the tweens under way.
class UIAnimator : public Component {
public:
    using EffectCallback = std::function<void(Handle<SceneObject>)>;

    void Describe(Fields& fields) override;

    /// From the first step. The steps that complete with Callback call `callback`, with no object.
    void StartEffect(EffectCallback callback = nullptr);
    /// Completes the current step and starts the next.
    void cb();

    /// Starts each time it is enabled.
    bool 自动播放 = false;
    /// What a completed step may hide or show.
    Handle<SceneObject> 目标;
    /// Above 0, the object is destroyed this many seconds after StartEffect.
    /// 用于控制动画播放后被Destory的时长 小于等于0时 表示不Destory
    float destoryTime = 0;
    /// The steps.
    std::vector<UIEffect> 动作列表;

protected:
    void OnTemplateLoaded() override;
    void OnEnable() override;

private:
    enum class Edge { Left, Right, Top, Bottom };
    struct Motion;

    static Motion MotionOf(UIAnimatorType action);
    Vec3 PositionOff(Edge edge, const UIEffect& effect) const;
    void PutAtStart(const UIEffect& effect) const;

    void PlayEffect(std::size_t index);
    void PlayParticles(ParticleSystem& ps) const;
    void PlayTweens(const UIEffect& effect) const;
    void Callback() const;
    Routine DelayAni(float time, std::function<void()> then);

    std::size_t playindex = 0;
    EffectCallback mCallback;
    std::vector<Handle<ParticleSystem>> pslist;
    bool isInit = false;
    /// The screen's corners in the world.
    Vec2 lbwPos, rbwPos, ltwPos, rtwPos;
    /// The index of the step whose completion is pending.
    std::optional<std::size_t> curEffect;
    unsigned starts_ = 0;
};

}  // namespace tessaline
