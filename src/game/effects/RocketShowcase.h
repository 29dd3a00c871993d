#pragma once

#include "engine/ui/Button.h"
#include "game/board/Item.h"
#include "game/effects/MatchFeiJi.h"

namespace tessaline {

/// Lifts the launcher's rocket, and sends one to each piece below this object when the button around it is pressed.
class RocketShowcase : public Component {
public:
    void Describe(Fields& fields) override { fields("launcher", launcher_); }

protected:
    void OnFirstFrame() override {
        launcher_->FlyUp(launcher_->Object().Position());
        for (const auto& piece : Object().GetComponentsInChildren<Item>()) {
            piece->Object().GetComponentInParents<Button>()->onClick.Add(
                *this, [this, piece] { launcher_->FlyTo(*piece, 0.7f, 0, true); });
        }
    }

private:
    Handle<MatchFeiJi> launcher_;
};

}  // namespace tessaline
