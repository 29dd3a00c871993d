#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

/// A layer of UI at the top of the scene. It covers the view.
class Canvas : public Component {
public:
    void Describe(Fields& fields) override { fields("sortingOrder", sortingOrder); }

    /// Higher is drawn later and hit first. Top-level objects without a canvas count as 0.
    int sortingOrder = 0;

protected:
    void OnCreate() override;
};

/// Beside a canvas. The canvas normally grows until the reference size fits whole; once a match is set, it is scaled
/// instead so that the reference width (0), the height (1) or a blend of them fills the window.
class CanvasScaler : public Component {
public:
    void Describe(Fields& fields) override { fields("matchWidthOrHeight", matchWidthOrHeight); }

    std::optional<float> matchWidthOrHeight;

protected:
    void OnLayout() override;
};

/// Beside a canvas: the pointer reaches the canvas only while this is enabled.
class HitTester : public Component {};

/// What is below this object is drawn and hit only inside the upright box around its rectangle.
class Clip : public Component {};

/// The active top-level objects, from back to front.
std::vector<SceneObject*> LayersInDrawingOrder();

}  // namespace tessaline
