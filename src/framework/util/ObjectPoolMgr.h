#pragma once

#include "framework/util/ObjectPool2.h"
#include "framework/util/SceneSingleton.h"

namespace tessaline {

/// Tells ObjectPool2 where to park the objects it takes back.
class ObjectPoolMgr : public Component {
public:
    /// None when the scene has none.
    static Handle<ObjectPoolMgr> Instance() { return SceneSingleton(_instance); }

    void Describe(Fields& fields) override {
        fields("RecycleArea", RecycleArea);
        fields("Pool", Pool);
    }

    Handle<SceneObject> RecycleArea;
    Handle<ObjectPool2> Pool;

private:
    static inline Handle<ObjectPoolMgr> _instance;
};

}  // namespace tessaline
