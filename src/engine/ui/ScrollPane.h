#pragma once

#include "engine/ui/Scroller.h"

namespace tessaline {

/// Scrolls any content, on one axis or both. Put a Clip on the viewport.
class ScrollPane : public Scroller {
public:
    void Describe(Fields& fields) override;

    bool horizontal = true, vertical = true;

protected:
    bool Scrolls(int axis) const override { return axis == 0 ? horizontal : vertical; }
    void Advance(float seconds) override;
};

}  // namespace tessaline
