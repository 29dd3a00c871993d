/*
 * Adds up the sizes of the active children, once to place them and once to size the object around
 * them.
 */
#include "engine/ui/RowLayout.h"

#include <algorithm>

namespace tessaline {

Vec2 RowLayout::RowSize() const {
    // Each child brings a gap before it, so the sum starts one gap short: widths 10 and 20 with
    // spacing 5 give -5, 10, 35. Without active children the last line lifts the -5 to 0.
    Vec2 row{-spacing, 0};
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        if (child.IsActiveSelf()) row = {row.x + spacing + child.Size().x, std::max(row.y, child.Size().y)};
    }
    return glm::max(row, 0.f);
}

void RowLayout::OnLayout() {
    float left = 0;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& child = Object().Child(i);
        if (!child.IsActiveSelf()) continue;
        Placement placement = child.GetPlacement();
        placement.size = child.Size();
        placement.anchorMin = placement.anchorMax = {0, 0.5f};
        // The position is that of the pivot: a child 20 wide with its pivot in the middle and its
        // left edge at 30 stands at 40.
        placement.position = {Vec2{left, 0} + (placement.pivot - placement.anchorMin) * placement.size, 0};
        child.SetPlacement(placement);
        left += placement.size.x + spacing;
    }
}

void FitToRow::Fit() const {
    if (const auto* row = Object().FirstComponent<RowLayout>()) Object().SetSize(row->RowSize());
}

}  // namespace tessaline
