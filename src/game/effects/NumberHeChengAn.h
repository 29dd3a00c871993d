#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

/// Has no fields and does nothing; a template may carry it as a mark.
class NumberHeChengAn : public Component {};

}  // namespace tessaline
