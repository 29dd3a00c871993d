#pragma once

#include "Track.h"

// The game's clips, each mixed to the loudness it should have beside the others.
namespace tessaline::sounds {

/// Sixteen slow bars whose end runs on into their beginning.
Track Music();

Track Click();
Track SoftClick();
Track Land();
Track Merge();
Track NewRecord();
Track RoundOver();
Track Refusal();
Track RocketFlight();
Track RocketBurst();

}  // namespace tessaline::sounds
