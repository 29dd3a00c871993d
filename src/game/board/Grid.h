#pragma once

#include "engine/ui/Image.h"
#include "game/board/BoardRules.h"

namespace tessaline {

/// A cell of the board. The image beside it is its highlight.
class Grid : public Component {
public:
    void SetLit(bool lit) const { GetComponent<Image>()->SetEnabled(lit); }

    Cell GridPos;
    bool hasItem = false;
};

}  // namespace tessaline
