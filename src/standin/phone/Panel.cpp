/*
 * Closes a panel by button or by timer and reports through onClosed which it was. NextFrameIn and
 * OnFrame must agree on when time is up, so they share the tolerance.
 */
#include "standin/phone/Panel.h"

#include "engine/platform/Time.h"
#include "engine/scene/Timeline.h"

namespace tessaline::standin::phone {

void Panel::Describe(Fields& fields) {
    fields("seconds", seconds_);
    fields("progress", progress_);
    fields.Action("Accept", [this] { Close(true); });
    fields.Action("Decline", [this] { Close(false); });
}

void Panel::OnCreate() {
    openedAt_ = Time::Unscaled();  // An ad runs on while the game's own time stands still.
}

double Panel::NextFrameIn() const {
    if (seconds_ <= 0) return kNeverDue;
    // A panel of 5 seconds opened at 10 asks at 12 for a frame in just under 3; the maximum keeps
    // an overdue one at 0.
    return progress_ ? 0 : std::max(openedAt_ + seconds_ - kTimeTolerance - Time::Unscaled(), 0.0);
}

void Panel::OnFrame() {
    if (seconds_ <= 0) return;
    const double elapsed = Time::Unscaled() - openedAt_;
    if (elapsed >= seconds_ - kTimeTolerance) return Close(true);
    if (!progress_) return;
    Placement bar = progress_->GetPlacement();
    // After 2 of 5 seconds the bar reaches 0.4 of its parent's width.
    bar.anchorMax.x = static_cast<float>(elapsed / seconds_);
    progress_->SetPlacement(bar);
}

void Panel::Close(bool accepted) {
    Object().Destroy();
    onClosed.Invoke(accepted);
}

}  // namespace tessaline::standin::phone
