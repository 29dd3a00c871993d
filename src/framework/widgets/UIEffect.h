#pragma once

#include "engine/effects/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace tessaline {

class UIAnimator;

/// What a step does to its target. 淡 fades and 移 only moves; 入 is in and 出 is out; 左, 右, 上 and 下 are the
/// screen's left, right, top and bottom edges.
enum class UIAnimatorType {
    无 = 0,
    从左淡入 = 1,
    从左淡出 = 2,
    从右淡入 = 3,
    从右淡出 = 4,
    从上淡入 = 5,
    从上淡出 = 6,
    从下淡入 = 7,
    从下淡出 = 8,
    从左移入 = 11,
    从左移出 = 12,
    从右移入 = 13,
    从右移出 = 14,
    从上移入 = 15,
    从上移出 = 16,
    从下移入 = 17,
    从下移出 = 18,
    渐大 = 50,    ///< Grows from nothing.
    渐小 = 51,    ///< Shrinks to nothing.
    左旋转 = 60,  ///< A full turn to the left.
    右旋转 = 61,
    淡入 = 100,
    淡出 = 101,
    弹跳 = 102,  ///< Jumps on the spot.
};

enum class UIAnimatorCallbackType {
    None = 0,
    隐藏目标 = 1,  ///< Hides the animator's 目标.
    显示目标 = 2,  ///< Shows it.
    Callback = 3,  ///< Calls what was given to StartEffect. 调用StarEffect传入的callback
};

EnumNames<UIAnimatorType> NamesOf(UIAnimatorType);
EnumNames<UIAnimatorCallbackType> NamesOf(UIAnimatorCallbackType);

using OnUIEffectComplete = Event<UIAnimator&>;

/// One step of a UIAnimator.
struct UIEffect {
    Handle<SceneObject> target;
    /// Both are played when the step starts.
    Handle<ParticleSystem> ps;
    Handle<Animator> ani;
    std::string aniClipName;

    UIAnimatorType action = UIAnimatorType::无;
    Ease ease = kDefaultEase;
    /// Seconds that the tweens take.
    float dur = 0;
    /// Seconds until the step is complete and the next one starts. 完成时长，播放下一个动画效果的等待时间
    float completeTime = 0;
    /// completeTime后，执行的回调方法
    UIAnimatorCallbackType onComplete = UIAnimatorCallbackType::None;
    /// Comes before `onComplete`. completeTime后的回调事件, 先于onComplete执行
    OnUIEffectComplete eventComplete;

    // The target as it was first seen.
    Handle<Graphic> oriGraphic;
    Handle<SceneObject> oriTarget;
    Vec3 oriLocalPos, oriLocalScale;
    Color oriColor;
    float oriRotation = 0;
    Handle<CanvasGroup> oriGroup;

    /// The height and the number of jumps of 弹跳.
    float data1 = 0, data2 = 0;

    void Describe(Fields& fields);
    void RecordTarget();
};

}  // namespace tessaline
