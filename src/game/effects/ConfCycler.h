#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

/// Throws confetti from where its object is.
class ConfCycler : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayRandomEff();
    void EffAnEnd();

    /// At least six templates, drawn at a thousandth of their size.
    std::vector<Handle<SceneObject>> listOfEffects;
    /// How long the confetti stays, in seconds.
    float loopTimeLength = 5;
    float timeOfLastInstantiate = 0;
    Handle<SceneObject> instantiatedEffect1, instantiatedEffect2, instantiatedEffect3, instantiatedEffect4;
    int effectIndex = 0;

protected:
    /// The copies are not below this object, and would outlive it.
    void OnDestroy() override { EffAnEnd(); }

private:
    std::array<Handle<SceneObject>*, 4> Copies() {
        return {&instantiatedEffect1, &instantiatedEffect2, &instantiatedEffect3, &instantiatedEffect4};
    }
};

}  // namespace tessaline
