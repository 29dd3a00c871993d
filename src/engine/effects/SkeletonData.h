#pragma once

#include "engine/assets/Sprite.h"
#include "engine/effects/AnimationClip.h"

namespace tessaline {

/// A tree of bones, the pictures on them and the animations that move them. In JSON:
///
///     {"atlas": "Images/Demo/beetle",
///      "bones": [{"name": "body"}, {"name": "wing", "parent": "body", "x": 20, "rotation": 15}],
///      "slots": [{"bone": "wing", "corner": [0, 0], "size": [64, 32], "offset": [32, 0]}],
///      "animations": {"flap": {"duration": 1,
///                              "curves": [{"path": "wing", "property": "rotation", "keys": [[0, 15], [1, 60]]}]}}}
struct SkeletonData {
    static constexpr std::string_view kExtensions[] = {".asset"};

    /// Of one bone, in its parent's space.
    struct Pose {
        float x = 0, y = 0, scale = 1, rotation = 0, alpha = 1;

        static float Pose::*Member(AnimationClip::Property property);
    };

    struct Bone {
        /// The parent comes earlier in the list; a root has none.
        std::string name, parent;
        Pose setup;

        void Describe(Fields& fields);
    };

    /// A part of the atlas, whose middle is drawn at `offset` from a bone. Later slots lie above earlier ones.
    struct Slot {
        std::string bone;
        /// In the atlas's units, from its bottom left.
        Vec2 corner, size;
        Vec2 offset;

        void Describe(Fields& fields);
    };

    struct Animation {
        float duration = 0;
        /// The path of each is a bone's name.
        std::vector<AnimationClip::Track> curves;

        void Describe(Fields& fields);
    };

    explicit SkeletonData(const AssetFile& file);
    void Describe(Fields& fields);

    /// Throws std::runtime_error when there is no such bone.
    std::size_t IndexOf(std::string_view bone) const;

    Asset<Sprite> atlas;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;
};

}  // namespace tessaline
