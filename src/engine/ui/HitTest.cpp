#include "engine/ui/HitTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Handlers.h"

namespace tessaline {
namespace {

/// For the object and everything on it.
bool LetsThrough(const Component& component, Vec2 pixel) {
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) return !group->blocksRaycasts;
    return dynamic_cast<const Clip*>(&component) && !component.Object().WorldBounds().Contains(Screen::ToWorld(pixel));
}

/// For the object's own graphic alone.
bool Filters(const Component& component, Vec2 pixel) {
    const auto* filter = dynamic_cast<const HitFilter*>(&component);
    return filter && !filter->IsRaycastLocationValid(pixel);
}

SceneObject* Hit(SceneObject& object, Vec2 pixel) {
    if (!object.IsActive()) return nullptr;
    for (const Component* component : object.Components())
        if (component->IsRunning() && LetsThrough(*component, pixel)) return nullptr;
    for (int i = object.ChildCount() - 1; i >= 0; --i)
        if (SceneObject* hit = Hit(object.Child(i), pixel)) return hit;

    const Graphic* graphic = object.FirstComponent<Graphic>();
    const bool catches = graphic && graphic->IsRunning() && graphic->raycastTarget;
    if (!catches || !object.ContainsWorldPoint(Screen::ToWorld(pixel))) return nullptr;
    for (const Component* component : object.Components())
        if (component->IsRunning() && Filters(*component, pixel)) return nullptr;
    return &object;
}

}  // namespace

Handle<SceneObject> HitTest(Vec2 screenPosition) {
    const auto layers = LayersInDrawingOrder();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const HitTester* tester = (*layer)->FirstComponent<HitTester>();
        if (!tester || !tester->IsRunning()) continue;
        if (SceneObject* hit = Hit(**layer, screenPosition)) return hit;
    }
    return nullptr;
}

bool TakesInput(const SceneObject& object) {
    const CanvasGroup* group = object.FirstComponent<CanvasGroup>();
    if (group && group->IsRunning() && !group->interactable) return false;
    return !object.Parent() || TakesInput(*object.Parent());
}

}  // namespace tessaline
