/*
 * Simulates short-lived sprites on the CPU and draws each as one quad. Restart clears the old
 * particles, seeds the random numbers and emits the burst; OnFrame moves and ages what is there,
 * drops what has outlived its lifetime and emits what the rate asks for. The end of emission does
 * not end the play: frames go on until the last particle is gone. Play and Stop pass the order on
 * to the systems found through the object.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/platform/Time.h"

namespace tessaline {

void ParticleSystem::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite_);
    fields("colors", colors_);
    fields("playOnEnable", playOnEnable_);
    fields("loop", loop_);
    fields("burst", burst_);
    fields("rate", rate_);
    fields("duration", duration_);
    fields("spread", spread_);
    fields("lifetime", lifetime_);
    fields("size", size_);
    fields("speed", speed_);
    fields("direction", direction_);
    fields("angle", angle_);
    fields("spin", spin_);
    fields("gravity", gravity_);
    fields("drag", drag_);
    fields("sizeOverLife", sizeOverLife_);
    fields("alphaOverLife", alphaOverLife_);
    fields("automaticSeed", automaticSeed);
    fields("seed", seed);
    fields.Action("Play", [this] { Play(); });
}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->Clear();
}

void ParticleSystem::OnEnable() {
    if (playOnEnable_) Restart();
}

void ParticleSystem::Restart() {
    Clear();
    // Seeded before the burst, so that a fixed seed governs the first particles as well.
    random_ = Random(automaticSeed ? Random::Effects().Bits() : seed);
    emitting_ = true;
    time_ = owed_ = 0;
    for (int i = 0; i < burst_; ++i) Emit();
}

void ParticleSystem::Clear() {
    emitting_ = false;
    particles_.clear();
    SetDirty();
}

void ParticleSystem::Emit() {
    const auto draw = [this](Vec2 range) { return random_.Between(range.x, range.y); };
    const float direction = glm::radians(draw(direction_));
    // Braced initializers run from left to right, so the order of the members is the order of the
    // draws: moving one changes what a given seed looks like. The least lifetime of 0.001 keeps
    // the division by it in PopulateMesh away from zero.
    particles_.push_back({.position = spread_ * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})},
                          .velocity = Vec2{std::cos(direction), std::sin(direction)} * draw(speed_),
                          .size = draw(size_),
                          .angle = draw(angle_),
                          .spin = draw(spin_),
                          .age = 0,
                          .lifetime = std::max(draw(lifetime_), 0.001f),
                          .color = colors_.empty() ? kWhite : colors_[random_.Below(0, std::ssize(colors_))]});
}

void ParticleSystem::OnFrame() {
    if (!IsPlaying()) return;
    // Exponential, so that the slowing does not depend on the frame rate: two frames of half the
    // length multiply to the same factor as one whole frame.
    const float seconds = Time::Delta(), slowing = std::exp(-drag_ * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + gravity_ * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    time_ += seconds;
    emitting_ = emitting_ && (loop_ || time_ < duration_);
    // The fraction of a particle is carried over. A rate of 10 over 0.25 seconds owes 2.5, which
    // emits two and leaves 0.5 for the next frame. These come after the ageing above, so they are
    // first drawn at age 0.
    for (owed_ += emitting_ ? rate_ * seconds : 0; owed_ >= 1; --owed_) Emit();
    SetDirty();
}

void ParticleSystem::PopulateMesh(Mesh& mesh) {
    mesh.sprite = sprite_;
    // Taken from the upper end of the size range and rounded up to a multiple of 16: a size of 30
    // at a scale of 1.5 gives 45, hence 48.
    const Vec2 scale{glm::length(Object().ToWorld().x)};
    // Effects may be drawn small and scaled up, so here the scale counts.
    mesh.spriteSize = glm::ceil(scale * size_.y / 16.f) * 16.f;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const Vec2 half{particle.size * sizeOverLife_.Evaluate(life) / 2};
        const Color color = particle.color * GetColor() * kWhite.WithAlpha(alphaOverLife_.Evaluate(life));
        mesh.AddQuad({-half, half}, color, Mesh::kWholeUv, Affine::From(particle.position, particle.angle, Vec2{1}));
    }
}

}  // namespace tessaline
