/*
 * Stretches canvases over their parent, scales them to the view and lists the active layers in
 * drawing order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"

namespace tessaline {

void Canvas::OnCreate() {
    Object().SetPlacement({.anchorMin = {0, 0}, .anchorMax = {1, 1}});
}

void CanvasScaler::OnLayout() {
    if (!matchWidthOrHeight) return;
    const Vec2 view = Screen::WorldRect().Size(), fit = view / Screen::kReferenceSize;
    // Blends the two ratios by powers: 0 follows the width, 1 the height. A view twice as wide as
    // the reference and equally high gives about 1.41 at 0.5.
    const float scale = std::pow(fit.x, 1 - *matchWidthOrHeight) * std::pow(fit.y, *matchWidthOrHeight);
    Object().SetLocalScale(scale);
    // Divided by the scale, so that the scaled canvas covers the view exactly.
    Object().SetSize(view / scale);
}

std::vector<SceneObject*> LayersInDrawingOrder() {
    const SceneObject& root = Scene::Current().Root();
    std::vector<SceneObject*> layers;
    for (int i = 0; i < root.ChildCount(); ++i)
        if (root.Child(i).IsActive()) layers.push_back(&root.Child(i));
    // Stable, so layers of equal order keep their order under the root; one without a Canvas
    // counts as 0.
    std::ranges::stable_sort(layers, {}, [](const SceneObject* layer) {
        const Canvas* canvas = layer->FirstComponent<Canvas>();
        return canvas ? canvas->sortingOrder : 0;
    });
    return layers;
}

}  // namespace tessaline
