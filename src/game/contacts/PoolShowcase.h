#pragma once

#include "engine/ui/Text.h"

namespace tessaline {

/// Drops boxes from one pool and capsules from the other into a pit, counts what their relays report, and takes them
/// back when they reach something tagged "Drain".
class PoolShowcase : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override { ShowTally(); }

private:
    /// `side` is -1 for the left of the pit and 1 for the right.
    void Drop(SceneObject& body, float side, std::function<void(SceneObject&)> recycle);
    void ShowTally() const;

    Handle<SceneObject> box_, capsule_, pit_;
    Handle<Text> tally_;
    int drops_ = 0, reused_ = 0, bumps_ = 0;
};

}  // namespace tessaline
