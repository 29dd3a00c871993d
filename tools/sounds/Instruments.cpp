#include "Instruments.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>

namespace tessaline::sounds {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// One mode of a struck body. Its frequency and its life are multiples of the note's.
struct Partial {
    double ratio;
    double gain;
    double life;
};

double Hertz(Note note) {
    return 440 * std::exp2(static_cast<int>(note) / 12.0);
}

/// Falls by 60 dB as `x` goes from 0 to 1.
double Decay(double x) {
    return std::exp(-6.9 * x);
}

/// Samples a function of time, easing it in over `attack` seconds and out over `release`.
Wave Render(double seconds, double attack, double release, auto sampleAt) {
    Wave wave(SampleCount(seconds));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        wave[i] = sampleAt(t) * Ease(t / attack) * Ease((seconds - t) / release);
    }
    return wave;
}

Wave Strike(Note note, double ring, double attack, std::initializer_list<Partial> partials) {
    const double hertz = Hertz(note);
    return Render(ring, attack, ring / 8, [&](double t) {
        double sum = 0;
        for (auto [ratio, gain, life] : partials)
            sum += gain * Decay(t / (ring * life)) * std::sin(kTurn * hertz * ratio * t);
        return sum;
    });
}

}  // namespace

Wave Marimba(Note note, double ring) {
    return Strike(note, ring, 0.004, {{1, 1, 1}, {2, 0.1, 0.5}, {4, 0.22, 0.22}, {9.9, 0.04, 0.05}});
}

Wave Glass(Note note, double ring) {
    // The second partial beats against the first.
    return Strike(note, ring, 0.005, {{1, 0.8, 1}, {1.003, 0.2, 1}, {2, 0.16, 0.6}, {3, 0.06, 0.3}, {5.4, 0.04, 0.1}});
}

Wave Ceramic(Note note, double ring) {
    return Strike(note, ring, 0.001, {{1, 1, 1}, {1.59, 0.3, 0.5}, {2.76, 0.25, 0.35}, {4.2, 0.1, 0.2}});
}

Wave Pad(Note note, double seconds) {
    return Render(seconds, seconds * 0.35, seconds * 0.45, [hertz = Hertz(note)](double t) {
        const double phase = kTurn * hertz * t;
        return 0.7 * std::sin(phase) + 0.25 * std::sin(1.002 * phase) + 0.14 * std::sin(1.998 * phase) +
               0.04 * std::sin(3 * phase);
    });
}

Wave Glide(Note from, Note to, double ring) {
    double phase = 0;
    return Render(ring, 0.004, ring / 8, [&](double t) {
        phase += kTurn * std::lerp(Hertz(to), Hertz(from), Decay(2 * t / ring)) / kSampleRate;
        return Decay(t / ring) * (std::sin(phase) + 0.15 * std::sin(2 * phase));
    });
}

Wave Air(double fromHertz, double toHertz, double attack, double seconds) {
    std::minstd_rand random;  // Used raw: the standard fixes the engine's numbers, but not a distribution's.
    double low = 0;
    double band = 0;
    return Render(seconds, attack, seconds - attack, [&](double t) {
        const double noise = 2.0 * random() / std::minstd_rand::max() - 1;
        const double step = kTurn * fromHertz * std::pow(toHertz / fromHertz, t / seconds) / kSampleRate;
        band += step * (noise - low - 0.5 * band);  // A state-variable filter.
        low += step * band;
        return band;
    });
}

}  // namespace tessaline::sounds
