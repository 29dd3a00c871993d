#pragma once

#include "engine/ui/Canvas.h"

namespace tessaline {

/// Makes two canvases match the screen's height.
class SetCameraAndCanvas : public Component {
public:
    void Describe(Fields& fields) override {
        fields("canvas", canvas);
        fields("popCanvas", popCanvas);
    }

    Handle<CanvasScaler> canvas, popCanvas;

protected:
    void OnFirstFrame() override { canvas->matchWidthOrHeight = popCanvas->matchWidthOrHeight = 1; }
};

}  // namespace tessaline
