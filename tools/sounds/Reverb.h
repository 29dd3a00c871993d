#pragma once

#include "Track.h"

namespace tessaline::sounds {

/// Puts the track in a soft room that rings for `seconds`, and lengthens it to hold the tail.
void AddReverb(Track& track, double seconds, double gain);

}  // namespace tessaline::sounds
