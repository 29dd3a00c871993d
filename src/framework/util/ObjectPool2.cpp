/*
 * Hands out returned objects by name, or copies a remembered original when none is free. GetObject
 * and RecycleObj share the lists keyed by object name, so a borrowed object must keep its name.
 */
#include "framework/util/ObjectPool2.h"

#include <algorithm>

#include "framework/util/ObjectPoolMgr.h"

namespace tessaline {

template <>
std::unique_ptr<Component> MakeComponent<ObjectPool2>() {
    // std::make_unique could not reach the private constructor; this function can, as a friend.
    return std::unique_ptr<Component>(new ObjectPool2);
}

ObjectPool2& ObjectPool2::GetInstance() {
    if (!instance) {
        SceneObject& host = SceneObject::Create("ObjectPool2");
        host.survivesSceneLoads = true;
        instance = host.AddComponent<ObjectPool2>();
    }
    return *instance;
}

SceneObject& ObjectPool2::GetObject(SceneObject& obj) {
    auto& returned = pool[obj.name];
    std::erase(returned, nullptr);
    const auto idle = std::ranges::find_if(returned, [](const auto& object) { return !object->IsActiveSelf(); });
    if (idle != returned.end()) {
        SceneObject& object = **idle;
        returned.erase(idle);
        object.SetActive(true);
        return object;
    }

    Handle<SceneObject>& original = prefabs[obj.name];
    // Also replaces an original that has been destroyed since.
    if (!original) original = obj;
    SceneObject& copy = original->Instantiate();
    // Gives the copy the key under which RecycleObj will file it.
    copy.name = obj.name;
    return copy;
}

void ObjectPool2::RecycleObj(SceneObject& obj) {
    obj.SetActive(false);
    // Without a manager or an area the object keeps its parent.
    if (const auto manager = ObjectPoolMgr::Instance(); manager && manager->RecycleArea)
        obj.SetParent(manager->RecycleArea);
    pool[obj.name].emplace_back(obj);
}

}  // namespace tessaline
