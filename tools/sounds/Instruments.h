#pragma once

#include "Track.h"

// Every wave here starts and ends at zero, so none can click. `ring` is the time in seconds a note takes to die away.
namespace tessaline::sounds {

/// The notes of F major, the key of every clip, in semitones above middle A.
// clang-format off
enum Note {
                                  F2 = -28, G2 = -26, A2 = -24, Bb2 = -23,
    C3 = -21, D3 = -19, E3 = -17, F3 = -16, G3 = -14, A3 = -12, Bb3 = -11,
    C4 = -9,  D4 = -7,  E4 = -5,  F4 = -4,  G4 = -2,  A4 = 0,   Bb4 = 1,
    C5 = 3,   D5 = 5,   E5 = 7,   F5 = 8,   G5 = 10,  A5 = 12,  Bb5 = 13,
    C6 = 15,  D6 = 17,  E6 = 19,  F6 = 20,  G6 = 22,  A6 = 24,
};
// clang-format on

/// A wooden bar under a soft mallet.
Wave Marimba(Note note, double ring);

/// A small glass bell with a slow shimmer.
Wave Glass(Note note, double ring);

/// The tick of one glazed tile against another.
Wave Ceramic(Note note, double ring);

/// A held tone that swells and recedes over `seconds`.
Wave Pad(Note note, double seconds);

/// A round, fading tone that slides from one note to another.
Wave Glide(Note from, Note to, double ring);

/// Rushing air whose colour moves between two frequencies; it is loudest after `attack` seconds.
Wave Air(double fromHertz, double toHertz, double attack, double seconds);

}  // namespace tessaline::sounds
