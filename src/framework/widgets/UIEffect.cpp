/*
 * Gives the step enums their names, binds the fields of a step to theirs, and takes the snapshot
 * of a target that UIAnimator works from. The recorded position, scale and alpha are the end
 * points of steps that bring the target in.
 */
#include "framework/widgets/UIEffect.h"

namespace tessaline {

// The unnamed parameter only picks the overload by its type. An enumerator added to UIAnimatorType
// needs a row here as well.
EnumNames<UIAnimatorType> NamesOf(UIAnimatorType) {
    using enum UIAnimatorType;
    return {{"无", 无},
            {"从左淡入", 从左淡入},
            {"从左淡出", 从左淡出},
            {"从右淡入", 从右淡入},
            {"从右淡出", 从右淡出},
            {"从上淡入", 从上淡入},
            {"从上淡出", 从上淡出},
            {"从下淡入", 从下淡入},
            {"从下淡出", 从下淡出},
            {"从左移入", 从左移入},
            {"从左移出", 从左移出},
            {"从右移入", 从右移入},
            {"从右移出", 从右移出},
            {"从上移入", 从上移入},
            {"从上移出", 从上移出},
            {"从下移入", 从下移入},
            {"从下移出", 从下移出},
            {"渐大", 渐大},
            {"渐小", 渐小},
            {"左旋转", 左旋转},
            {"右旋转", 右旋转},
            {"淡入", 淡入},
            {"淡出", 淡出},
            {"弹跳", 弹跳}};
}

EnumNames<UIAnimatorCallbackType> NamesOf(UIAnimatorCallbackType) {
    using enum UIAnimatorCallbackType;
    return {{"None", None}, {"隐藏目标", 隐藏目标}, {"显示目标", 显示目标}, {"Callback", Callback}};
}

void UIEffect::Describe(Fields& fields) {
    fields("target", target);
    fields("ps", ps);
    fields("ani", ani);
    fields("aniClipName", aniClipName);
    fields("action", action);
    fields("ease", ease);
    fields("dur", dur);
    fields("completeTime", completeTime);
    fields("onComplete", onComplete);
    fields("eventComplete", eventComplete);
    fields("oriGraphic", oriGraphic);
    fields("oriTarget", oriTarget);
    fields("oriLocalPos", oriLocalPos);
    fields("oriLocalScale", oriLocalScale);
    fields("oriColor", oriColor);
    fields("oriRotation", oriRotation);
    fields("oriGroup", oriGroup);
    fields("data1", data1);
    fields("data2", data2);
}

// Needs a target, which UIAnimator::OnEnable checks first. It must run before PutAtStart, which
// may set alpha and scale to 0 or move the target off screen.
void UIEffect::RecordTarget() {
    oriTarget = target;
    oriGraphic = target->GetComponent<Graphic>();
    oriGroup = target->GetComponent<CanvasGroup>();
    oriLocalPos = target->LocalPosition();
    oriLocalScale = target->LocalScale();
    oriRotation = target->Rotation();
    if (oriGraphic) oriColor = oriGraphic->GetColor();
    // A group's alpha takes the place of the graphic's: 0.5 on the group leaves 0.5 here, the end
    // value PlayTweens uses when it fades in.
    if (oriGroup) oriColor.a = oriGroup->Alpha();
}

}  // namespace tessaline
