#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace tessaline {

/// Pulses a line for ever: it pales, thickens, brightens and thins.
class LineAn : public Component {
public:
    void Describe(Fields& fields) override {
        fields("line", line);
        fields("img", img);
    }

    /// What fades, and what changes its height.
    Handle<Image> line;
    Handle<SceneObject> img;

protected:
    void OnFirstFrame() override {
        const float width = img->Size().x;
        Sequence(*this)
            .Append(Fade(*line, 0.5f, 0.7f))
            .Append(Resize(*img, {width, 20}, 0.7f))
            .Append(Fade(*line, 1, 0.5f))
            .Append(Resize(*img, {width, 15}, 0.7f))
            .SetLoops(kForever);
    }
};

}  // namespace tessaline
