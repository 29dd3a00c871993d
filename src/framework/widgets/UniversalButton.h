#pragma once

#include "engine/ui/Button.h"

namespace tessaline {

/// A button that plays the shared click sound. Its target graphic must come from the template.
class UniversalButton : public Button {
protected:
    void OnCreate() override;
};

}  // namespace tessaline
