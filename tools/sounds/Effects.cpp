/*
 * Builds short sound effects by mixing synthesised notes into an empty Track. Each clip places its
 * waves by start time in seconds, singly through Track::Add or as a phrase through Play, and ends
 * in Finish. As Finish scales the result to a given peak, the gains within a clip only balance its
 * layers against one another.
 */
#include <initializer_list>

#include "Clips.h"
#include "Instruments.h"
#include "Reverb.h"

namespace tessaline::sounds {
namespace {

/// Notes played one after another, moving from left to right.
struct Run {
    Wave (*instrument)(Note, double ring);
    double start = 0;
    // Seconds between the starts of neighbouring notes. A step shorter than `ring` lets them
    // overlap.
    double step;
    double ring;
    double gain = 1;
};

void Play(Track& track, const Run& run, std::initializer_list<Note> notes) {
    for (int i = 0; Note note : notes) {
        // Puts each note in the middle of its equal share of -0.3 to 0.3: three notes lie at -0.2,
        // 0 and 0.2, and a single one at the centre.
        const double pan = 0.6 * (i + 0.5) / notes.size() - 0.3;
        track.Add(run.start + i++ * run.step, run.instrument(note, run.ring), run.gain, pan);
    }
}

/// Short clips get a small room, so that taps stay dry and phrases bloom.
Track Finish(Track track, double seconds, double peakDecibels) {
    // The order matters: the reverb lengthens the track, the fade cuts it back to `seconds`, and
    // both change the peak that is set last. Click goes from 0.13 s to 0.28 s and back to 0.15 s.
    AddReverb(track, seconds, 0.4);
    track.FadeOutAt(seconds);
    track.SetPeak(peakDecibels);
    return track;
}

}  // namespace

Track Click() {
    Track track;
    track.Add(0, Ceramic(C6, 0.07), 0.6);
    track.Add(0, Marimba(F5, 0.13));
    return Finish(track, 0.15, -10);
}

Track SoftClick() {
    Track track;
    track.Add(0, Ceramic(A5, 0.05), 0.4);
    track.Add(0, Glide(F4, C5, 0.15));
    return Finish(track, 0.16, -10);
}

Track Land() {
    Track track;
    track.Add(0, Glide(C4, F3, 0.16), 0.7);
    track.Add(0, Marimba(F4, 0.22), 0.7);
    track.Add(0, Ceramic(C5, 0.09), 0.6);
    track.Add(0.028, Ceramic(F5, 0.06), 0.25);  // The tile settles.
    return Finish(track, 0.25, -7);
}

Track Merge() {
    Track track;
    track.Add(0, Glide(C4, F4, 0.25), 0.6);
    Play(track, {.instrument = Marimba, .step = 0.055, .ring = 0.45}, {F5, A5});
    // Two steps of 0.055 s in, where the run's third note would fall.
    track.Add(0.11, Glass(C6, 0.75), 0.9, 0.2);
    return Finish(track, 0.75, -6);
}

Track NewRecord() {
    Track track;
    Play(track, {.instrument = Marimba, .step = 0.085, .ring = 0.7}, {C5, F5, A5, C6});
    Play(track, {.instrument = Marimba, .start = 0.4, .step = 0.012, .ring = 1.3, .gain = 0.5}, {F4, C5, A5});
    track.Add(0.4, Glass(F6, 1.5), 0.7);
    Play(track, {.instrument = Glass, .start = 0.6, .step = 0.09, .ring = 0.8, .gain = 0.2}, {C6, G6, A6});
    return Finish(track, 1.7, -5);
}

Track RoundOver() {
    Track track;
    Play(track, {.instrument = Glass, .step = 0.2, .ring = 1.2, .gain = 0.7}, {C6, A5, D5, G5});
    Play(track, {.instrument = Marimba, .step = 0.4, .ring = 1, .gain = 0.55}, {Bb3, C4});
    Play(track, {.instrument = Marimba, .start = 0.88, .step = 0.035, .ring = 1.8, .gain = 0.4}, {F3, C4, A4});
    // Sounds with the last note of the chord above: 0.88 + 2 * 0.035 = 0.95.
    track.Add(0.95, Glass(F5, 2), 0.8);
    return Finish(track, 2.5, -6);
}

Track Refusal() {
    Track track;
    Play(track, {.instrument = Marimba, .step = 0.12, .ring = 0.3}, {E4, C4});
    return Finish(track, 0.42, -9);
}

Track RocketFlight() {
    Track track;
    track.Add(0, Air(400, 2200, 0.25, 0.7), 1.6);
    Play(track, {.instrument = Glass, .step = 0.075, .ring = 0.3, .gain = 0.25}, {F4, A4, C5, F5, A5, C6});
    return Finish(track, 0.8, -10);
}

Track RocketBurst() {
    Track track;
    track.Add(0, Glide(F4, F2, 0.5));
    track.Add(0, Air(1500, 150, 0.005, 0.35), 1.2);
    Play(track, {.instrument = Ceramic, .start = 0.07, .step = 0.052, .ring = 0.2, .gain = 0.14}, {F6, C6, G6, A5, D6});
    return Finish(track, 0.75, -6);
}

}  // namespace tessaline::sounds
