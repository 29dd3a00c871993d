#pragma once

#include "engine/effects/ParticleSystem.h"

namespace tessaline {

/// Lets an animation clip play or stop a particle effect.
class AniEvent : public Component {
public:
    void Describe(Fields& fields) override {
        fields("ps", ps);
        fields.Action("Play", [this](const std::string& isplay) { Play(isplay); });
    }

    /// "play" plays; any other text stops and clears.
    void Play(std::string_view isplay) {
        if (!ps) {
            const auto systems = Object().GetComponentsInChildren<ParticleSystem>();
            if (systems.empty()) return;
            ps = systems.front();
        }
        isplay == "play" ? ps->Play() : ps->Stop();
    }

    /// By default the first on this object or below it.
    Handle<ParticleSystem> ps;
};

}  // namespace tessaline
