#pragma once

#include "engine/ui/Selectable.h"

namespace tessaline {

/// A value from 0 at the left or bottom to 1, shown by a `fill` and a `handle`. Each is optional and is anchored
/// along its own parent. One that is not interactable is a progress bar.
class Slider : public Selectable, public DragHandler {
public:
    void Describe(Fields& fields) override;

    float Value() const { return value_; }
    /// Both hold the value to 0 … 1. Only the first tells the listeners.
    void SetValue(float value);
    void ShowValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> onValueChanged;

protected:
    void OnEnable() override;

    /// The share of its lane that the handle spans, on top of its own size.
    float handleShare_ = 0;

private:
    int Axis() const { return vertical_ ? 1 : 0; }
    /// The value that would put the middle of the handle under the pointer. Not held to 0 … 1.
    float ValueAt(const PointerEvent& event) const;
    void Span(SceneObject& part, float from, float to) const;

    float value_ = 0;
    bool vertical_ = false;
    Handle<SceneObject> fill_, handle_;
    /// Keeps a handle that is taken off centre from jumping.
    float grip_ = 0;
};

/// A slider whose handle is as long as the share of the content that is in view.
class Scrollbar : public Slider {
public:
    void Show(float value, float shareInView) {
        handleShare_ = shareInView;
        ShowValue(value);
    }
};

}  // namespace tessaline
