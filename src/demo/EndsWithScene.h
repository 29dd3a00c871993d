#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

/// Listed after a manager that means to last the whole run, it ties the object to its scene again. The developer
/// scenes are loaded over and over, and each load would leave one more manager behind.
class EndsWithScene : public Component {
protected:
    void OnCreate() override { Object().survivesSceneLoads = false; }
};

}  // namespace tessaline
