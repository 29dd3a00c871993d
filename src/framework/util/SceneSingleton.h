#pragma once

#include "engine/scene/Scene.h"

namespace tessaline {

/// The scene's one `T`, remembered in `instance`. Of several, the first stays and the others lose their objects. None
/// when the scene has no such component.
template <class T>
Handle<T> SceneSingleton(Handle<T>& instance) {
    if (instance) return instance;
    for (const Handle<T>& found : Scene::Current().FindAll<T>()) {
        if (!instance) {
            instance = found;
        } else if (found) {
            found->Object().Destroy();
        }
    }
    return instance;
}

}  // namespace tessaline
