/*
 * SetTips fills and places the toast, and DoAnimator then starts its rise and its timed
 * destruction, which take the same time.
 */
#include "game/screens/UIImgTxtTips.h"

#include <fmt/core.h>

#include "engine/tween/Tweens.h"

namespace tessaline {

void UIImgTxtTips::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("bg", bg);
    fields("txtTips", txtTips);
}

void UIImgTxtTips::SetTips(float number, Vec3 pos, float seconds) {
    // This and posY must be set before DoAnimator, which reads them.
    stayTime = seconds;
    txtTips->SetText(fmt::format("X {}", number));
    bg->SetPosition(pos);
    posY = pos.y;
    DoAnimator();
}

void UIImgTxtTips::DoAnimator() {
    constexpr float kRise = 50;
    MoveLocal(*bg, Axis::Y, posY + kRise, stayTime);
    Object().DestroyAfter(stayTime);
}

}  // namespace tessaline
