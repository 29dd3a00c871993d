/*
 * Fills a clip from JSON through the Describe methods, which pair each member's name in the file
 * with the variable that receives it.
 */
#include "engine/effects/AnimationClip.h"

namespace tessaline {

AnimationClip::AnimationClip(const AssetFile& file) {
    try {
        FromJson(file.bytes, Fields::Of(*this), Match::Known);
    } catch (const FieldError& error) {
        // The FieldError comes from parsing bare text, so the file's name is added here.
        throw std::runtime_error(file.path + file.extension + ": " + error.what());
    }
}

void AnimationClip::Describe(Fields& fields) {
    fields("duration", duration);
    fields("loop", loop);
    fields("tracks", tracks);
    fields("events", events);
}

void AnimationClip::Track::Describe(Fields& fields) {
    fields("path", path);
    fields("property", property);
    fields("keys", keys);
}

void AnimationClip::Cue::Describe(Fields& fields) {
    fields("time", time);
    fields("path", path);
    fields("call", call);
    fields("argument", argument);
}

// These strings are the spelling used in JSON, so changing one breaks the clips that contain it.
EnumNames<AnimationClip::Property> NamesOf(AnimationClip::Property) {
    using enum AnimationClip::Property;
    return {{"x", X}, {"y", Y}, {"scale", Scale}, {"rotation", Rotation}, {"alpha", Alpha}};
}

}  // namespace tessaline
