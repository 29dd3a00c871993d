#pragma once

#include <deque>

#include "engine/scene/SceneObject.h"

namespace tessaline {

/// A fixed number of inactive copies of an audio object, kept under the audio manager.
class AudioObjectPool {
public:
    AudioObjectPool(SceneObject& original, int initialSize);

    /// Activates the copy that has been free the longest. Throws std::out_of_range when none is free.
    SceneObject& GetInstance();
    void ReleaseInstance(SceneObject& instance);

private:
    SceneObject& AllLocateInstance();

    Handle<SceneObject> prefab;
    std::deque<Handle<SceneObject>> pool;
};

}  // namespace tessaline
