/*
 * Supplies seeded draws in two streams and shapes them by hand into integers and floats, since the
 * standard distributions may give different values in different libraries.
 */
#include "engine/platform/Random.h"

#include <random>

#include "engine/Engine.h"

namespace tessaline {
namespace {

std::uint64_t RunSeed() {
    const auto& seed = Engine::Current().device.seed;
    return seed ? *seed : std::random_device()();
}

struct Streams {
    Random game{RunSeed()};
    // Seeded by the game stream's first draw, so game must be declared before effects.
    Random effects{game.Bits()};
};

}  // namespace

Random& Random::Game() {
    return Engine::Local<Streams>().game;
}
Random& Random::Effects() {
    return Engine::Local<Streams>().effects;
}

int Random::Below(int min, int max) {
    // 64 bits hold even INT_MAX - INT_MIN. A reversed range counts down: Below(5, 2) gives 5, 4 or
    // 3.
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = span == 0 ? 0 : static_cast<std::int64_t>(Bits() % std::abs(span));
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float Random::Between(float min, float max) {
    // A float holds 2^24 - 1 exactly, so the largest draw divides to 1 and gives max itself.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Bits() & kSteps) / kSteps);
}

std::uint64_t Random::Bits() {
    // A 64-bit congruential step; its weak low bits are folded under the strong high ones.
    using Step = std::linear_congruential_engine<std::uint64_t, 6364136223846793005U, 1442695040888963407U, 0>;
    state_ = Step(state_)();
    const std::uint64_t mixed = (state_ ^ state_ >> 32) * Step::multiplier;
    return mixed ^ mixed >> 32;
}

}  // namespace tessaline
