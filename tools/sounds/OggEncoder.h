#pragma once

#include <string>

#include "Track.h"

namespace tessaline::sounds {

/// The bytes of an Ogg Vorbis file of exactly the track's length. One track always gives the same bytes.
std::string EncodeOgg(const Track& track);

}  // namespace tessaline::sounds
