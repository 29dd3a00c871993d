#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tessaline {

/// Runs a client's requests as its routines, and keeps the client's server clock going.
class ClientHost : public Component {
public:
    /// `host`, after making it anew on an object that survives scene loads if it is missing or destroyed.
    template <class T>
    static T& Ensure(Handle<T>& host, std::string objectName) {
        if (!host) {
            SceneObject& object = SceneObject::Create(std::move(objectName));
            object.survivesSceneLoads = true;
            host = object.AddComponent<T>();
        }
        return *host;
    }

    /// The time gathered towards the clock's next second.
    float lastdelta = 0;

protected:
    void OnCreate() override;
    /// Once a frame at most, but for the seconds that the loop slept through, which are all made up in the frame after.
    /// The rest of a long frame is made up in the next ones.
    virtual void OnSecond() = 0;

private:
    /// At the start of each frame.
    void Tick();

    double lastFrame_ = 0;
};

}  // namespace tessaline
