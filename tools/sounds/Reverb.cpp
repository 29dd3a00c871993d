#include "Reverb.h"

#include <cmath>

namespace tessaline::sounds {
namespace {

// Delays in samples. They are primes, so that their echoes seldom coincide.
constexpr std::array<std::size_t, 8> kEchoDelays{1031, 1213, 1399, 1571, 1787, 1949, 2153, 2371};
constexpr std::array<std::size_t, 3> kSmearDelays{149, 379, 601};
constexpr std::size_t kStereoSpread = 42;

/// Adds to `room` a train of echoes, each duller than the last, that falls by 60 dB in `seconds`.
void AddEchoes(Wave& room, const Wave& dry, std::size_t delay, double seconds) {
    const double feedback = std::pow(0.001, delay / (seconds * kSampleRate));
    Wave line(delay);
    double dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        double& slot = line[i % delay];
        dulled = std::lerp(dulled, slot, 0.55);
        room[i] += dulled;
        slot = dry[i] + feedback * dulled;
    }
}

/// An all-pass filter: it blurs separate echoes into a wash.
void Smear(Wave& wave, std::size_t delay) {
    constexpr double kGain = 0.6;
    Wave line(delay);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        double& slot = line[i % delay];
        const double delayed = slot;
        slot = wave[i] + kGain * delayed;
        wave[i] = delayed - kGain * slot;
    }
}

}  // namespace

void AddReverb(Track& track, double seconds, double gain) {
    track.Resize(track.Length() + SampleCount(seconds));
    std::size_t spread = 0;
    for (Wave& channel : track.channels) {
        Wave room(channel.size());
        for (std::size_t delay : kEchoDelays) AddEchoes(room, channel, delay + spread, seconds);
        for (std::size_t delay : kSmearDelays) Smear(room, delay);
        for (std::size_t i = 0; i < room.size(); ++i) channel[i] += gain * room[i] / kEchoDelays.size();
        spread += kStereoSpread;
    }
}

}  // namespace tessaline::sounds
