/*
 * Composes a looping piece by laying each bar's chord, ripple and melody into one Track. Music
 * takes the bars from Score, starts them kBar apart and lets their notes ring over into the bars
 * that follow. The finishing order matters: the reverb must add its tail before WrapAt folds it
 * over the beginning, and the peak is set last because folding sums samples.
 */
#include <vector>

#include "Clips.h"
#include "Instruments.h"
#include "Reverb.h"

namespace tessaline::sounds {
namespace {

constexpr double kBeat = 60.0 / 72;
constexpr double kBar = 4 * kBeat;

/// Keeps the first attack off the seam, where the encoder is least exact.
constexpr double kLeadIn = 0.1;

// The tones run from low to high, and a ripple's strokes pick them by index, 0 to 3.
struct Chord {
    Note bass;
    std::array<Note, 4> tones;
};

// `beat` counts from 0 at the start of the bar, so 1.5 lies halfway between its second and third
// beats.
struct Cue {
    double beat;
    Note note;
};

struct Bar {
    Chord chord;
    std::vector<Cue> melody;
};

constexpr Chord kF{F2, {F3, C4, G4, A4}};
constexpr Chord kAm{A2, {A3, C4, E4, G4}};
constexpr Chord kBb{Bb2, {F3, D4, F4, A4}};
constexpr Chord kC{C3, {G3, C4, D4, G4}};
constexpr Chord kDm{D3, {A3, D4, F4, A4}};
constexpr Chord kGm{G2, {G3, Bb3, D4, F4}};

/// A question, its answer, a higher strain, and a way home that leaves room to breathe.
std::vector<Bar> Score() {
    return {
        {kF, {{0, A5}, {1.5, G5}, {2, C5}}},   {kAm, {{0.5, E5}, {1, G5}, {2.5, E5}}},
        {kBb, {{0, D5}, {1.5, F5}, {2, A5}}},  {kC, {{0, G5}}},

        {kF, {{0, A5}, {1.5, G5}, {2, C6}}},   {kDm, {{0.5, A5}, {1, F5}, {2.5, D5}}},
        {kGm, {{0, F5}, {1.5, D5}, {3, G5}}},  {kF, {{0, F5}}},

        {kBb, {{1, F5}, {1.5, A5}, {2, D6}}},  {kAm, {{0, C6}, {2, G5}, {3, E5}}},
        {kGm, {{1, D5}, {1.5, F5}, {2, Bb5}}}, {kDm, {{0, A5}, {2.5, F5}}},

        {kBb, {{0, D5}, {1.5, F5}, {3, C5}}},  {kAm, {{0, E5}, {2, C5}}},
        {kGm, {{0, D5}, {2.5, F5}}},           {kC, {{0, G5}}},
    };
}

void AddHarmony(Track& track, double start, const Chord& chord) {
    // Bass and pads outlast the bar, so each chord melts into the next.
    track.Add(start, Marimba(chord.bass, 1.5 * kBar), 0.5);
    for (double pan = -0.6; Note tone : chord.tones) {
        track.Add(start, Pad(tone, 1.3 * kBar), 0.065, pan);
        pan += 0.4;
    }
}

/// The marimba rocks through the chord, in two figures that take turns.
void AddRipple(Track& track, double start, const Chord& chord, bool answering) {
    struct Stroke {
        double beat;
        int tone;
        double gain;
    };
    using Figure = std::array<Stroke, 5>;
    constexpr Figure kRising{{{0.5, 0, 0.26}, {1, 1, 0.3}, {1.5, 2, 0.22}, {2.5, 3, 0.26}, {3.5, 1, 0.18}}};
    constexpr Figure kFalling{{{0.5, 1, 0.24}, {1.5, 3, 0.26}, {2, 2, 0.2}, {2.5, 1, 0.24}, {3, 0, 0.2}}};

    // Higher tones lie further right, from -0.45 for tone 0 to 0.3 for tone 3.
    for (auto [beat, tone, gain] : answering ? kFalling : kRising)
        track.Add(start + beat * kBeat, Marimba(chord.tones[tone], 1.6), gain, 0.25 * tone - 0.45);
}

void AddMelody(Track& track, double start, const std::vector<Cue>& melody) {
    for (auto [beat, note] : melody) {
        const Wave bell = Glass(note, 3.5);
        track.Add(start + beat * kBeat, bell, 0.33, 0.15);
        track.Add(start + (beat + 1.5) * kBeat, bell, 0.045, -0.6);  // A faint echo from the other side.
    }
}

}  // namespace

Track Music() {
    Track track;
    const std::vector<Bar> bars = Score();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double start = kLeadIn + i * kBar;
        AddHarmony(track, start, bars[i].chord);
        AddRipple(track, start, bars[i].chord, i % 2 == 1);
        AddMelody(track, start, bars[i].melody);
    }
    AddReverb(track, 2.8, 0.6);
    // The length leaves out the lead-in, so the last 0.1 s of the final bar folds into the gap
    // before the first attack and the loop keeps its beat.
    track.WrapAt(bars.size() * kBar);
    track.SetPeak(-16);
    return track;
}

}  // namespace tessaline::sounds
