#include "game/effects/GlimoraLoopScript.h"

namespace tessaline {
namespace {

/// Not a member: the effect plays to its end even if its piece does not last as long.
Task EffectLoop(Handle<SceneObject> effect, Vec3 position, float seconds) {
    const Handle<SceneObject> copy = effect->Instantiate();
    copy->SetPosition(position);
    co_await Seconds(seconds);
    if (copy) copy->Destroy();
}

}  // namespace

void GlimoraLoopScript::Describe(Fields& fields) {
    fields("chosenEffect", chosenEffect);
    fields("loopTimeLimit", loopTimeLimit);
}

void GlimoraLoopScript::PlayEffect() const {
    EffectLoop(chosenEffect, Object().Position(), loopTimeLimit);
}

}  // namespace tessaline
