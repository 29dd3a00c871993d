#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

/// Scales its object about the pivot while exactly two fingers are down, wherever on the screen they are.
class PinchZoom : public Component {
public:
    void Describe(Fields& fields) override;

    /// A pixel in the space of `rect`.
    static Vec2 ScreenToAnchorPosition(Vec2 position, const SceneObject& rect);

    float MaxScale = 6, MinScale = 1;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    /// Only touches move it.
    double NextFrameIn() const override { return kNeverDue; }

private:
    /// The scale and the fingers' distance when the pinch began.
    Vec2 _touchScale;
    float _touchLength = 0;
    std::size_t _priorInputCount = 0;
    Handle<SceneObject> _t;
};

}  // namespace tessaline
