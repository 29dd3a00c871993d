/*
 * Mixes and finishes stereo sound held as plain samples, with times in seconds turned into indices
 * by SampleCount. The methods that change the length do so through Resize, which keeps both
 * channels equal. Add sums without a limit, so a mix may pass full scale until SetPeak scales it.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaline::sounds {

std::size_t SampleCount(double seconds) {
    return std::lround(seconds * kSampleRate);
}

double Ease(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

void Track::Resize(std::size_t length) {
    for (Wave& channel : channels) channel.resize(length);
}

void Track::Add(double start, const Wave& wave, double gain, double pan) {
    const std::size_t first = SampleCount(start);
    Resize(std::max(Length(), first + wave.size()));

    // -1 gives an angle of 0, all left; 0 gives 45 degrees, about 0.707 on each side.
    const double angle = (pan + 1) * std::numbers::pi / 4;  // Equal power wherever it is placed.
    const double left = gain * std::cos(angle);
    const double right = gain * std::sin(angle);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        channels[0][first + i] += left * wave[i];
        channels[1][first + i] += right * wave[i];
    }
}

void Track::FadeOutAt(double seconds) {
    const std::size_t length = SampleCount(seconds);
    Resize(length);
    // With 300 samples, the gain stays 1 up to index 199 and reaches 0 at 299.
    for (Wave& channel : channels)
        for (std::size_t i = 0; i < length; ++i) channel[i] *= Ease(3.0 * (length - 1 - i) / length);
}

void Track::WrapAt(double seconds) {
    const std::size_t length = SampleCount(seconds);
    // The remainder folds a tail longer than the loop as often as needed: in a loop of 100, sample
    // 250 lands on 50.
    for (Wave& channel : channels)
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    Resize(length);
}

void Track::SetPeak(double decibels) {
    double peak = 0;
    for (const Wave& channel : channels)
        for (double sample : channel) peak = std::max(peak, std::abs(sample));

    // One gain for both channels keeps the stereo balance; -20 dB puts the peak at 0.1.
    const double gain = std::pow(10, decibels / 20) / peak;
    for (Wave& channel : channels)
        for (double& sample : channel) sample *= gain;
}

}  // namespace tessaline::sounds
