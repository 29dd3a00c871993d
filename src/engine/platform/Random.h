#pragma once

#include <cstdint>

namespace tessaline {

/// A stream of draws that a seed repeats exactly, with any standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// The draws that decide play.
    static Random& Game();
    /// The draws that only decorate, kept apart so that a new effect does not change what a seed deals.
    static Random& Effects();

    /// From `min` up to but not including `max`; `min` when the two are equal.
    int Below(int min, int max);
    /// From `min` to `max`, both included.
    float Between(float min, float max);
    std::uint64_t Bits();

private:
    std::uint64_t state_;
};

}  // namespace tessaline
