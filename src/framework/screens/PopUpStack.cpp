#include "framework/screens/PopUpStack.h"

#include <algorithm>

#include "engine/platform/Time.h"
#include "framework/screens/UIBase.h"

namespace tessaline {
namespace {

constexpr float kFadeSeconds = 0.15f;

void SetCovered(CanvasGroup& popUp, bool covered) {
    popUp.blocksRaycasts = !covered;
    const float step = Time::Delta() / kFadeSeconds;
    popUp.SetAlpha(std::clamp(popUp.Alpha() + (covered ? -step : step), 0.f, 1.f));
}

}  // namespace

void PopUpStack::OnLateFrame() {
    bool covered = false;
    for (int i = Object().ChildCount() - 1; i >= 0; --i) {
        const UIBase* screen = Object().Child(i).FirstComponent<UIBase>();
        if (!screen || !screen->IsRunning() || !screen->mask) continue;
        SetCovered(*screen->canvasGroup, std::exchange(covered, true));
    }
    GetComponent<Graphic>()->raycastTarget = covered;
}

}  // namespace tessaline
