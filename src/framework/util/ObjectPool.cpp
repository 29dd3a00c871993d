/*
 * Lends out scene objects by name and takes them back, growing by copying the last free one. The
 * object's name is the key on return, so a caller that renames a borrowed object sends it to
 * another list.
 */
#include "framework/util/ObjectPool.h"

#include "engine/assets/Template.h"
#include "engine/platform/Log.h"

namespace tessaline {

Handle<SceneObject> ObjectPool::GetObject(const std::string& name) {
    // Asked before FreeObjects, which creates the entry.
    if (!pool.contains(name)) Log::Info("初始化对象池");
    Objects& free = FreeObjects(name);
    // The last free object is copied and stays in the list. With two or more, the oldest inactive
    // one leaves it.
    if (free.size() == 1) {
        SceneObject& copy = free.front()->Instantiate(Object());
        copy.name = name;
        Log::Info("创建1 " + name);
        return copy;
    }

    const auto idle = std::ranges::find_if(free, [](const auto& object) { return !object->IsActive(); });
    if (idle == free.end()) return nullptr;
    Handle<SceneObject> object = *idle;
    free.erase(idle);
    Log::Info("获取item  " + object->name);
    return object;
}

Handle<SceneObject> ObjectPool::GetObject(SceneObject& _go) {
    return GetCopyOf(_go, _go.name);
}

Handle<SceneObject> ObjectPool::GetObject(const std::string& name, const std::string& path) {
    const auto original = Resources::Load<Template>(path + name);
    return original ? GetCopyOf(original->Root(), path + name) : GetObject(path + name);
}

Handle<SceneObject> ObjectPool::GetCopyOf(SceneObject& original, const std::string& name) {
    go = original;
    // For a new name the first copy goes into the pool and GetObject then copies that one, so two
    // objects come to exist. With maxCount 0 the first is not kept and the result is none.
    if (FreeObjects(name).empty()) {
        SceneObject& first = original.Instantiate();
        first.name = name;
        RecycleObj(first, 0);
    }
    return GetObject(name);
}

void ObjectPool::RecycleObj(SceneObject& object, float t) {
    if (std::ssize(FreeObjects(object.name)) >= maxCount) return object.DestroyAfter(t);
    if (t <= 0) return Put(object);
    StartRoutine(ExecutePut(object, t));
}

Routine ObjectPool::ExecutePut(Handle<SceneObject> object, float t) {
    co_await Seconds(t);
    // The object may have been destroyed during the wait, which leaves the handle empty.
    if (object) Put(*object);
}

void ObjectPool::Put(SceneObject& object) {
    object.SetActive(false);
    object.SetParent(Object());
    pool[object.name].emplace_back(object);
}

ObjectPool::Objects& ObjectPool::FreeObjects(const std::string& name) {
    Objects& free = pool[name];
    // Destroyed objects leave empty handles, which would spoil the counts and be dereferenced in
    // GetObject.
    std::erase(free, nullptr);
    return free;
}

}  // namespace tessaline
