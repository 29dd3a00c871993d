#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

class IAdaptiveEvent : public Component {
public:
    /// On a tablet, a screen of seven inches or more, pins `obj` to the reference size in the middle of its parent.
    virtual void Adaptive(SceneObject& obj);
};

}  // namespace tessaline
