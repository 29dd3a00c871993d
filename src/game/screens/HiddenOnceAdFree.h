#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

/// Switches its object off for a player who has bought no-ads, so that nobody is offered it twice.
class HiddenOnceAdFree : public Component {
protected:
    void OnFirstFrame() override;

private:
    void Refresh();
};

}  // namespace tessaline
