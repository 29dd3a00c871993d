#pragma once

#include "engine/scene/Fields.h"

namespace tessaline {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InBack, OutBack };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

EnumNames<Ease> NamesOf(Ease);

/// The share of the way covered after the share `t` of the time. Exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

}  // namespace tessaline
