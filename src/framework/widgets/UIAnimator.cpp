#include "framework/widgets/UIAnimator.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace tessaline {

/// An action taken apart: whether it brings the target in or sends it away, and by what means.
struct UIAnimator::Motion {
    bool in = false, fades = false, scales = false;
    std::optional<Edge> edge;
};

void UIAnimator::Describe(Fields& fields) {
    fields("自动播放", 自动播放);
    fields("目标", 目标);
    fields("destoryTime", destoryTime);
    fields("动作列表", 动作列表);
    fields("pslist", pslist);
    fields("isInit", isInit);
    fields.Action("StartEffect", [this] { StartEffect(); });
    fields.Action("cb", [this] { cb(); });
}

void UIAnimator::OnTemplateLoaded() {
    pslist = Object().GetComponentsInChildren<ParticleSystem>();
    for (UIEffect& effect : 动作列表)
        if (!effect.ani) effect.ani = GetComponent<Animator>();
}

void UIAnimator::OnEnable() {
    const Rect view = Screen::WorldRect();
    lbwPos = view.min;
    rbwPos = {view.max.x, view.min.y};
    ltwPos = {view.min.x, view.max.y};
    rtwPos = view.max;

    // All record before any is moved, or a step would take an earlier one's starting point for its target's home.
    for (UIEffect& effect : 动作列表)
        if (effect.target && (!std::exchange(isInit, true) || effect.oriTarget != effect.target)) effect.RecordTarget();
    for (const UIEffect& effect : 动作列表)
        if (effect.target) PutAtStart(effect);
    if (自动播放) StartEffect();
}

UIAnimator::Motion UIAnimator::MotionOf(UIAnimatorType action) {
    using enum UIAnimatorType;
    if (action == 淡入 || action == 淡出) return {.in = action == 淡入, .fades = true};
    if (action == 渐大 || action == 渐小) return {.in = action == 渐大, .fades = true, .scales = true};
    if (action == 无 || action > 从下移出) return {};
    // Both runs of slides go in, out, in, out through the edges in the order of Edge.
    const int slide = static_cast<int>(action) % 10 - 1;
    return {.in = slide % 2 == 0, .fades = action <= 从下淡出, .edge = static_cast<Edge>(slide / 2)};
}

Vec3 UIAnimator::PositionOff(Edge edge, const UIEffect& effect) const {
    const auto parent = effect.target->Parent();
    const auto local = [&](Vec2 corner) { return parent ? parent->ToLocal(corner) : corner; };
    const Vec2 size = effect.target->Size();
    Vec3 position = effect.oriLocalPos;
    switch (edge) {
        case Edge::Left: position.x = local(lbwPos).x - size.x; break;
        case Edge::Right: position.x = local(rbwPos).x + size.x; break;
        case Edge::Top: position.y = local(ltwPos).y + size.y; break;
        case Edge::Bottom: position.y = local(rbwPos).y - size.y; break;
    }
    return position;
}

void UIAnimator::PutAtStart(const UIEffect& effect) const {
    const Motion motion = MotionOf(effect.action);
    if (!motion.in) return;
    if (motion.fades && effect.oriGraphic) effect.oriGraphic->SetAlpha(0);
    if (motion.fades && effect.oriGroup) effect.oriGroup->SetAlpha(0);
    if (motion.scales) effect.target->SetLocalScale(0);
    if (motion.edge) effect.target->SetLocalPosition(PositionOff(*motion.edge, effect));
}

void UIAnimator::StartEffect(EffectCallback callback) {
    StopRoutines();  // A wait left from the last start would cut a step of this one short.
    ++starts_;
    mCallback = std::move(callback);
    playindex = 0;
    PlayEffect(playindex);
    if (destoryTime > 0) Object().DestroyAfter(destoryTime);
}

void UIAnimator::PlayEffect(std::size_t index) {
    if (index >= 动作列表.size()) return;
    const UIEffect& effect = 动作列表[index];
    if (effect.ps) PlayParticles(*effect.ps);
    if (effect.target) PlayTweens(effect);
    if (effect.ani && !effect.aniClipName.empty()) effect.ani->Play(effect.aniClipName);
    if (!IsRunning()) return;

    curEffect = index;
    if (effect.completeTime <= 0) return cb();
    StartRoutine(DelayAni(effect.completeTime, [this] { cb(); }));
}

void UIAnimator::PlayParticles(ParticleSystem& ps) const {
    // Systems that share a fixed seed move as one; they get a new one together, so that no two plays look alike.
    if (!ps.automaticSeed) {
        const std::uint32_t shared = ps.seed, fresh = Random::Effects().Below(120'752'680, 520'752'680);
        for (const auto& other : pslist)
            if (other && other.Get() != &ps && !other->automaticSeed && other->seed == shared)
                other->seed = ps.seed = fresh;
    }
    ps.Object().SetActive(true);
    ps.Play();
}

void UIAnimator::PlayTweens(const UIEffect& effect) const {
    SceneObject& target = *effect.target;
    const Motion motion = MotionOf(effect.action);
    const float seconds = effect.dur, alpha = motion.in ? effect.oriColor.a : 0;
    const auto play = [&](const Tween& tween) { tween.SetEase(effect.ease); };

    if (motion.fades && effect.oriGraphic) play(Fade(*effect.oriGraphic, alpha, seconds));
    if (motion.fades && effect.oriGroup) play(Fade(*effect.oriGroup, alpha, seconds));
    if (motion.scales) play(Scale(target, motion.in ? effect.oriLocalScale : Vec3{0, 0, 1}, seconds));
    if (motion.edge)
        play(MoveLocal(target, motion.in ? effect.oriLocalPos : PositionOff(*motion.edge, effect), seconds));
    if (effect.action == UIAnimatorType::左旋转) play(RotateBy(target, 360, seconds));
    if (effect.action == UIAnimatorType::右旋转) play(RotateBy(target, -360, seconds));
    if (effect.action == UIAnimatorType::弹跳) {
        const int jumps = static_cast<int>(std::clamp(effect.data2, 0.f, 1e6f));
        play(JumpLocal(target, target.LocalPosition(), effect.data1, jumps, seconds));
    }
}

void UIAnimator::cb() {
    if (!curEffect || *curEffect >= 动作列表.size()) return;
    StopRoutines();  // Called early, the step's own wait would go on to cut the next step short.
    const unsigned start = starts_;
    const UIAnimatorCallbackType onComplete = 动作列表[*curEffect].onComplete;
    动作列表[*curEffect].eventComplete.Invoke(*this);

    if (onComplete == UIAnimatorCallbackType::隐藏目标 && 目标) 目标->SetActive(false);
    if (onComplete == UIAnimatorCallbackType::显示目标 && 目标) 目标->SetActive(true);
    if (onComplete == UIAnimatorCallbackType::Callback) Callback();
    if (start == starts_) PlayEffect(++playindex);  // Unless a listener has started the list anew.
}

void UIAnimator::Callback() const {
    if (const auto callback = mCallback) callback(nullptr);
}

Routine UIAnimator::DelayAni(float time, std::function<void()> then) {
    co_await Seconds(time);
    then();
}

}  // namespace tessaline
