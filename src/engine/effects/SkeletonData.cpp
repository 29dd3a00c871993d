/*
 * Reads a skeleton from JSON and refuses one whose parts do not fit together. The constructor
 * fills the fields through the Describe methods, then checks every name that refers to a bone.
 * Code that draws or animates the skeleton can therefore look bones up by name without handling a
 * failure.
 */
#include "engine/effects/SkeletonData.h"

#include <algorithm>

namespace tessaline {
namespace {

void CheckReferences(const SkeletonData& data) {
    if (!data.atlas && !data.slots.empty()) throw std::runtime_error("its slots need an atlas");
    // A parent must have the lower index, which also rules out cycles and a bone that is its own
    // parent. Drawing relies on this to place all bones in one pass.
    for (const auto& bone : data.bones)
        if (!bone.parent.empty() && data.IndexOf(bone.parent) >= data.IndexOf(bone.name))
            throw std::runtime_error("bone \"" + bone.name + "\" must come after its parent");
    // The index is not needed here; the lookup is made because it throws for an unknown bone.
    for (const auto& slot : data.slots) data.IndexOf(slot.bone);
    for (const auto& [name, animation] : data.animations)
        for (const auto& curve : animation.curves) data.IndexOf(curve.path);
}

}  // namespace

SkeletonData::SkeletonData(const AssetFile& file) {
    try {
        FromJson(file.bytes, Fields::Of(*this), Match::Known);
        CheckReferences(*this);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.path + file.extension + ": " + error.what());
    }
}

std::size_t SkeletonData::IndexOf(std::string_view bone) const {
    const auto found = std::ranges::find(bones, bone, &Bone::name);
    if (found == bones.end()) throw std::runtime_error("there is no bone \"" + std::string(bone) + "\"");
    return found - bones.begin();
}

// The one mapping from a property to its place in a pose, shared by the reading of set-up poses
// and the playing of curves.
float SkeletonData::Pose::*SkeletonData::Pose::Member(AnimationClip::Property property) {
    using enum AnimationClip::Property;
    switch (property) {
        case X: return &Pose::x;
        case Y: return &Pose::y;
        case Scale: return &Pose::scale;
        case Rotation: return &Pose::rotation;
        case Alpha: break;
    }
    return &Pose::alpha;
}

void SkeletonData::Describe(Fields& fields) {
    fields("atlas", atlas);
    fields("bones", bones);
    fields("slots", slots);
    fields("animations", animations);
}

void SkeletonData::Bone::Describe(Fields& fields) {
    fields("name", name);
    fields("parent", parent);
    // The labels are those of the animation properties, so a bone's set-up values and its curves
    // go by the same names.
    for (const auto& [label, property] : NamesOf(AnimationClip::Property{}))
        fields(label, setup.*Pose::Member(property));
}

void SkeletonData::Slot::Describe(Fields& fields) {
    fields("bone", bone);
    fields("corner", corner);
    fields("size", size);
    fields("offset", offset);
}

void SkeletonData::Animation::Describe(Fields& fields) {
    fields("duration", duration);
    fields("curves", curves);
}

}  // namespace tessaline
