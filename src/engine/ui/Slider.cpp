/*
 * Turns pointer positions into a value, and the value into anchors for the fill and the handle. A
 * press notes how far off centre the handle was taken, and each drag adds that distance again.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace tessaline {

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", value_);
    fields("vertical", vertical_);
    fields("fill", fill_);
    fields("handle", handle_);
    fields("onValueChanged", onValueChanged);
}

void Slider::SetValue(float value) {
    const float before = value_;
    ShowValue(value);
    // Compared after clamping, so that pushing on beyond an end stays silent.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::ShowValue(float value) {
    // NaN would pass through the clamp and end up in the anchors.
    value_ = std::isnan(value) ? 0 : std::clamp(value, 0.f, 1.f);
    // The handle's start runs over what its own length leaves free: value 0.5 with a share of 0.2
    // spans 0.4 to 0.6.
    const float start = value_ * (1 - handleShare_);
    if (fill_) Span(*fill_, 0, value_);
    if (handle_) Span(*handle_, start, start + handleShare_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool onHandle = handle_ && handle_->ContainsWorldPoint(event.WorldPosition());
    grip_ = onHandle ? value_ - ValueAt(event) : 0;
    // A press beside the handle moves it there at once.
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (Accepts(event)) SetValue(ValueAt(event) + grip_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue(value_);
}

float Slider::ValueAt(const PointerEvent& event) const {
    const Handle<SceneObject> part = handle_ ? handle_ : fill_;
    const SceneObject& lane = part && part->Parent() ? *part->Parent() : Object();
    const float length = lane.Size()[Axis()], travel = length * (1 - handleShare_);
    const float along = (lane.ToLocal(event.WorldPosition()) - lane.LocalRect().min)[Axis()];
    // Half a handle is taken off because the pointer marks its middle: in a lane of 100 with a
    // share of 0.2, a pointer at 50 gives (50 - 10) / 80 = 0.5. A handle that fills the lane has
    // no travel, and the value stays.
    return travel > 0 ? (along - length * handleShare_ / 2) / travel : value_;
}

void Slider::Span(SceneObject& part, float from, float to) const {
    Placement placement = part.GetPlacement();
    placement.anchorMin[Axis()] = from;
    placement.anchorMax[Axis()] = to;
    part.SetPlacement(placement);
}

}  // namespace tessaline
