/*
 * Multiplies the scale noted at the start of a pinch by the growth in finger distance since then.
 */
#include "framework/widgets/PinchZoom.h"

#include "engine/ui/Input.h"

namespace tessaline {

void PinchZoom::Describe(Fields& fields) {
    fields("MaxScale", MaxScale);
    fields("MinScale", MinScale);
}

Vec2 PinchZoom::ScreenToAnchorPosition(Vec2 position, const SceneObject& rect) {
    return rect.ToLocal(Screen::ToWorld(position));
}

void PinchZoom::OnFirstFrame() {
    _t = Object();
    Screen::SetTargetFrameRate(60);
}

void PinchZoom::OnFrame() {
    const auto& touches = Input::Current().Touches();
    const bool wasPinching = std::exchange(_priorInputCount, touches.size()) == 2;
    if (touches.size() != 2) return;

    const float length = glm::distance(touches[0].position, touches[1].position);
    if (!wasPinching) {
        _touchScale = _t->LocalScale();
        _touchLength = length;
    }
    // Fingers that began on the same point give no ratio, so that pinch is ignored.
    if (_touchLength == 0) return;
    // From scale 2 at 200 pixels, spreading to 300 gives 3.
    const float scale = glm::clamp(length * _touchScale.x / _touchLength, MinScale, MaxScale);
    _t->SetLocalScale({scale, scale, 1});
}

}  // namespace tessaline
