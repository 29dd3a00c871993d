#pragma once

#include "engine/assets/Resources.h"
#include "engine/tween/Curve.h"

namespace tessaline {

/// Curves for an object and those below it, and the actions to call along the way. In JSON:
///
///     {"duration": 1, "loop": true,
///      "tracks": [{"path": "Hand", "property": "scale", "keys": [[0, 1], [0.5, 0.8], [1, 1]]}],
///      "events": [{"time": 0.5, "call": "Play", "argument": "play"}]}
struct AnimationClip {
    static constexpr std::string_view kExtensions[] = {".anim"};

    enum class Property { X, Y, Scale, Rotation, Alpha };

    struct Track {
        std::string path;
        Property property = Property::X;
        Curve keys;

        void Describe(Fields& fields);
    };

    struct Cue {
        float time = 0;
        /// Of the object whose action is called; the animator's own by default.
        std::string path;
        std::string call, argument;

        void Describe(Fields& fields);
    };

    explicit AnimationClip(const AssetFile& file);
    void Describe(Fields& fields);

    float duration = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;
};

EnumNames<AnimationClip::Property> NamesOf(AnimationClip::Property);

}  // namespace tessaline
