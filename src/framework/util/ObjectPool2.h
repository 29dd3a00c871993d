#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace tessaline {

class ObjectPool2;

/// Only a template and GetInstance can make one.
template <>
std::unique_ptr<Component> MakeComponent<ObjectPool2>();

/// Keeps objects for reuse by their names, parked under the ObjectPoolMgr's RecycleArea if there is one.
class ObjectPool2 : public Component {
public:
    /// Made on the first call, and kept through scene loads.
    static ObjectPool2& GetInstance();

    /// A returned object of the name of `obj`, activated; else a copy of the template first seen under that name.
    SceneObject& GetObject(SceneObject& obj);
    void RecycleObj(SceneObject& obj);

private:
    friend std::unique_ptr<Component> MakeComponent<ObjectPool2>();

    ObjectPool2() = default;

    static inline Handle<ObjectPool2> instance;

    std::map<std::string, std::vector<Handle<SceneObject>>> pool;
    std::map<std::string, Handle<SceneObject>> prefabs;
};

}  // namespace tessaline
