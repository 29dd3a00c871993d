#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

/// Plays an effect once, where its object is.
class GlimoraLoopScript : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayEffect() const;

    Handle<SceneObject> chosenEffect;
    /// How long a copy of the effect lives, in seconds.
    float loopTimeLimit = 2;
};

}  // namespace tessaline
