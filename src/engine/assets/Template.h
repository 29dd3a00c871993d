#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"

namespace tessaline {

/// A tree of objects outside the scene, to make copies of. A scene file is a template whose children are the scene's
/// top-level objects. In JSON an object has these members, all optional:
///
///     "name", "tag", "active"
///     "position": [x, y], "size": [w, h], "scale", "rotation", "pivot": [x, y]     see Placement
///     "anchor": [x, y] or [left, bottom, right, top]; "stretch": true is [0, 0, 1, 1]
///     "components": {"Image": {"sprite": "Images/UI/panel"}, …}      with "enabled": false for one switched off
///     "children": [ … ]
///     "use": "Prefabs/Parts/Button"     starts from that template; members are merged in, children by name
///
/// Loading throws std::runtime_error naming the file, the object and the field at fault.
class Template {
public:
    static constexpr std::string_view kExtensions[] = {".json", ".prefab"};

    explicit Template(const AssetFile& file);

    SceneObject& Root() const { return *root_; }

private:
    std::unique_ptr<SceneObject> root_;
};

/// A copy of the template at a resource path. Throws std::runtime_error when there is none.
SceneObject& Instantiate(std::string_view templatePath, Handle<SceneObject> parent = nullptr);

}  // namespace tessaline
