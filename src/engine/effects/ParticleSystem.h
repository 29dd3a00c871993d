#pragma once

#include "engine/platform/Random.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Graphic.h"

namespace tessaline {

/// Throws copies of one sprite, in its object's space. A range is [least, most], or one number.
class ParticleSystem : public Graphic {
public:
    ParticleSystem() { raycastTarget = false; }

    void Describe(Fields& fields) override;

    /// From the start, with the systems below this one.
    void Play();
    /// Clears the particles too, with the systems below this one.
    void Stop();
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }

    /// Without it, every play is the one that `seed` gives.
    bool automaticSeed = true;
    std::uint32_t seed = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnFrame() override;
    double NextFrameIn() const override { return IsPlaying() ? 0 : kNeverDue; }
    void PopulateMesh(Mesh& mesh) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float size, angle, spin, age, lifetime;
        Color color;
    };

    void Restart();
    void Clear();
    void Emit();

    Asset<Sprite> sprite_;
    std::vector<Color> colors_{kWhite};
    bool playOnEnable_ = true, loop_ = false;
    int burst_ = 0;                  // At the start.
    float rate_ = 0, duration_ = 0;  // So many a second, for so long.
    Vec2 spread_;                    // The box they are born in.
    Vec2 lifetime_{1}, size_{32}, speed_{0}, direction_{0, 360}, angle_{0}, spin_{0};
    Vec2 gravity_;
    float drag_ = 0;
    Curve sizeOverLife_{{{0, 1}}}, alphaOverLife_{{{0.6f, 1}, {1, 0}}};

    std::vector<Particle> particles_;
    Random random_{0};
    float time_ = 0, owed_ = 0;
    bool emitting_ = false;
};

}  // namespace tessaline
