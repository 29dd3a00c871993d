/*
 * Decides in the layout which scrollbars are seen and how much room the viewport leaves them, and
 * hands the bars their position and length. The two halves meet through the late step: it calls
 * ShowBars once it sees that the content or the view has changed, which includes a viewport
 * resized here.
 */
#include "engine/ui/Scroller.h"

#include <algorithm>

namespace tessaline {

EnumNames<Scroller::ScrollbarVisibility> NamesOf(Scroller::ScrollbarVisibility) {
    using enum Scroller::ScrollbarVisibility;
    return {{"Permanent", Permanent}, {"AutoHide", AutoHide}, {"AutoHideAndExpandViewport", AutoHideAndExpandViewport}};
}

void Scroller::Bar::Describe(Fields& fields) {
    fields("scrollbar", scrollbar);
    fields("visibility", visibility);
    fields("spacing", spacing);
}

void Scroller::OnLayout() {
    if (!content) return;
    const Vec2d hidden = ContentSize() - Vec2d(View().Size());
    Vec2 room;
    bool fitsViewport = false;
    for (const int axis : {0, 1}) {
        const Bar& bar = bars[axis];
        if (!bar.scrollbar || bar.visibility == ScrollbarVisibility::Permanent) continue;
        SceneObject& object = bar.scrollbar->Object();
        // The small margin keeps rounding errors from bringing up a bar for content that just
        // fits.
        object.SetActive(Scrolls(axis) && hidden[axis] > 0.01);
        if (bar.visibility != ScrollbarVisibility::AutoHideAndExpandViewport) continue;
        fitsViewport = true;
        // A bar takes room across its own axis: a vertical one, 20 wide with spacing 5, takes 25
        // from the width.
        if (object.IsActiveSelf()) room[1 - axis] = object.Size()[1 - axis] + bar.spacing;
    }
    if (!fitsViewport || !viewport || viewport->Parent().Get() != &Object()) return;

    // The viewport fills this object, but for the room at the right and at the bottom.
    Placement placement = viewport->GetPlacement();
    placement.anchorMin = {0, 0};
    placement.anchorMax = {1, 1};
    // With the anchors on the parent's corners, the size is what is added to the parent's. A room
    // of 25 at the right makes the viewport 25 narrower, and a pivot in the middle moves 12.5 to
    // the left, so the left edge stays put.
    placement.size = -room;
    placement.position = {-room.x * placement.pivot.x, room.y * (1 - placement.pivot.y), 0};
    viewport->SetPlacement(placement);
}

void Scroller::ShowBars() const {
    const Vec2d view = View().Size(), size = ContentSize();
    for (const int axis : {0, 1}) {
        if (!bars[axis].scrollbar) continue;
        // Content pulled beyond an end shortens the handle: of 400 units in a view of 100, a pull
        // of 20 leaves 80 in view, a share of 0.2 instead of 0.25.
        const double inView = view[axis] - std::abs(Overshoot(axis));
        const double share = size[axis] > 0 ? std::clamp(inView / size[axis], 0.0, 1.0) : 1;
        // Show does not tell the listeners. Otherwise the bar would call back into the scroller,
        // which sets the position and stops the velocity.
        bars[axis].scrollbar->Show(NormalizedPosition()[axis], static_cast<float>(share));
    }
}

}  // namespace tessaline
