#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace tessaline::sounds {

inline constexpr int kSampleRate = 44100;

/// One channel of samples, full scale being 1.
using Wave = std::vector<double>;

std::size_t SampleCount(double seconds);

/// Rises without a corner from 0 to 1 as `x` does, and stays there.
double Ease(double x);

/// A stereo mix that grows to hold what is added to it.
struct Track {
    std::array<Wave, 2> channels;

    std::size_t Length() const { return channels[0].size(); }
    void Resize(std::size_t length);

    /// Mixes `wave` in from the second `start`; `pan` runs from -1 (left) to 1 (right).
    void Add(double start, const Wave& wave, double gain = 1, double pan = 0);

    /// Ends the track at `seconds`, fading its last third to silence.
    void FadeOutAt(double seconds);

    /// Makes a loop of `seconds`: what rings on past the end is heard over the beginning.
    void WrapAt(double seconds);

    /// Scales the track so that its loudest sample lies `decibels` from full scale.
    void SetPeak(double decibels);
};

}  // namespace tessaline::sounds
