#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"

namespace tessaline {

/// Fades an object with all below it, and decides how they meet the pointer.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override {
        fields("alpha", alpha_);
        fields("blocksRaycasts", blocksRaycasts);
        fields("interactable", interactable);
    }

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) {
        if (std::exchange(alpha_, alpha) != alpha) Screen::Invalidate();
    }

    /// False lets the pointer through to what lies behind.
    bool blocksRaycasts = true;
    /// False still stops the pointer, but no handler inside hears of presses, clicks or keys.
    bool interactable = true;

private:
    float alpha_ = 1;
};

}  // namespace tessaline
