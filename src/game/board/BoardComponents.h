/*
 * Declares the hook that adds the board's components to a ComponentTypes.
 */
#pragma once

#include "engine/scene/ComponentTypes.h"

namespace tessaline {

void AddBoardComponents(ComponentTypes& types);

}  // namespace tessaline
