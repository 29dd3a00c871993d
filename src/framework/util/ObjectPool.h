#pragma once

#include <algorithm>
#include <limits>
#include <map>

#include "engine/scene/Component.h"

namespace tessaline {

/// Keeps objects for reuse by their names, inactive and under its own object. The last free one of a name always stays,
/// to make copies from. What it hands out is inactive: the caller activates and places it.
class ObjectPool : public Component {
public:
    /// The one created last.
    static inline Handle<ObjectPool> instance;

    void Describe(Fields& fields) override { fields("maxCount", maxCount); }

    /// How many free objects of one name it keeps.
    int MaxCount() const { return maxCount; }
    void SetMaxCount(int count) { maxCount = std::max(count, 0); }

    /// None when it holds no free object of that name.
    Handle<SceneObject> GetObject(const std::string& name);
    /// The same under the name of `_go`, with a copy of it to start from.
    Handle<SceneObject> GetObject(SceneObject& _go);
    /// The same under the name `path` + `name`, with the template at that resource path to start from.
    Handle<SceneObject> GetObject(const std::string& name, const std::string& path);

    /// Takes an object back after `t` seconds, or at once. If the pool is full now, it is destroyed then instead.
    void RecycleObj(SceneObject& object, float t);

protected:
    void OnCreate() override { instance = this; }

private:
    using Objects = std::vector<Handle<SceneObject>>;

    /// Oldest first, without those that have been destroyed meanwhile.
    Objects& FreeObjects(const std::string& name);
    Handle<SceneObject> GetCopyOf(SceneObject& original, const std::string& name);
    void Put(SceneObject& object);
    Routine ExecutePut(Handle<SceneObject> object, float t);

    std::map<std::string, Objects> pool;
    int maxCount = std::numeric_limits<int>::max();
    /// The template asked for last.
    Handle<SceneObject> go;
};

}  // namespace tessaline
