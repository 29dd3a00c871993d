/*
 * Walks the layer's children from last to first each late frame, leaving the first running masked
 * screen uncovered and covering the rest. The graphic's raycastTarget holds the result, which
 * IsBlocking reads.
 */
#include "framework/screens/PopUpStack.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "framework/screens/UIBase.h"

namespace tessaline {

bool PopUpStack::IsBlocking() const {
    return GetComponent<Graphic>()->raycastTarget;
}

void PopUpStack::OnLateFrame() {
    bool anyInFront = false;
    for (int i = Object().ChildCount() - 1; i >= 0; --i) {
        const UIBase* screen = Object().Child(i).FirstComponent<UIBase>();
        if (!screen || !screen->IsRunning() || !screen->mask) continue;
        // Exchange yields the old value: three pop-ups get false, true, true.
        SetCovered(screen->canvasGroup, std::exchange(anyInFront, true));
    }
    GetComponent<Graphic>()->raycastTarget = anyInFront;
}

void PopUpStack::SetCovered(const Handle<CanvasGroup>& popUp, bool covered) {
    constexpr float kFadeSeconds = 0.15f;
    // Without this, every frame would start the fade anew.
    if ((std::ranges::count(covered_, popUp) > 0) == covered) return;
    std::erase_if(covered_, [&](const Handle<CanvasGroup>& other) { return !other || other == popUp; });
    if (covered) covered_.push_back(popUp);
    popUp->blocksRaycasts = !covered;
    Fade(*popUp, covered ? 0 : 1, kFadeSeconds);
}

}  // namespace tessaline
