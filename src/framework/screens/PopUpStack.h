#pragma once

#include <vector>

#include "engine/ui/CanvasGroup.h"

namespace tessaline {

/// On the pop-up layer, beside an invisible graphic as large as the view. Masks lie behind all the pop-ups and go as
/// soon as a close begins, so they cannot do this: only the front pop-up is seen and takes taps while the others wait
/// their turn, and no tap gets past the layer until the last one is quite gone. Screens without a mask are left alone.
class PopUpStack : public Component {
public:
    /// Whether a pop-up stands between the player and the screens below.
    bool IsBlocking() const;

protected:
    void OnLateFrame() override;
    /// Pop-ups open and close only in frames that run for their own reasons.
    double NextFrameIn() const override { return kNeverDue; }

private:
    void SetCovered(const Handle<CanvasGroup>& popUp, bool covered);

    std::vector<Handle<CanvasGroup>> covered_;
};

}  // namespace tessaline
