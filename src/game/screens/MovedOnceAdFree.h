#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

/// Moves its object to `position` for a player who has bought no-ads, so that what stays shown keeps a balanced
/// layout once HiddenOnceAdFree has taken the offer away.
class MovedOnceAdFree : public Component {
public:
    void Describe(Fields& fields) override { fields("position", position); }

    Vec2 position{0};

protected:
    void OnFirstFrame() override;

private:
    void Refresh();

    Vec2 ownPosition_{0};
};

}  // namespace tessaline
