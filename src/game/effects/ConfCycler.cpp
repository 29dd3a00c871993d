/*
 * PlayRandomEff draws one of the first six templates, puts four copies of it at this object's
 * place, and sets a timer for EffAnEnd to destroy them.
 */
#include "game/effects/ConfCycler.h"

#include "engine/platform/Random.h"

namespace tessaline {

void ConfCycler::Describe(Fields& fields) {
    fields("listOfEffects", listOfEffects);
    fields("loopTimeLength", loopTimeLength);
}

void ConfCycler::PlayRandomEff() {
    // The handles are about to be overwritten, and copies left from an earlier call could then no
    // longer be destroyed.
    EffAnEnd();
    effectIndex = Random::Effects().Below(0, 6);
    for (Handle<SceneObject>* slot : Copies()) {
        SceneObject& copy = listOfEffects.at(effectIndex)->Instantiate();
        copy.SetLocalPosition({Vec2(Object().Position()), -10});
        copy.SetRotation(Object().Rotation());
        copy.SetLocalScale(1000);
        *slot = copy;
    }
    CallLater(loopTimeLength, [this] { EffAnEnd(); });
}

void ConfCycler::EffAnEnd() {
    for (const Handle<SceneObject>* copy : Copies())
        if (*copy) (*copy)->Destroy();
}

}  // namespace tessaline
