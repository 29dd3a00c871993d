#pragma once

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

namespace tessaline {

/// Calls `method` on every running component of the object that is a `Handler`. An error in one is logged.
template <class Handler, class... Params, class... Args>
void Send(const Handle<SceneObject>& object, void (Handler::*method)(Params...), Args&&... args) {
    SceneObject* target = object.Get();
    // By index: a handler may add components.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component* component = target->Components()[i];
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsRunning()) Guarded([&] { (handler->*method)(args...); });
    }
}

}  // namespace tessaline
