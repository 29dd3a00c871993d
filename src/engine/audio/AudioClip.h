#pragma once

#include "engine/assets/Resources.h"

namespace tessaline {

/// A sound in Ogg Vorbis. It is only decoded when a speaker plays it.
class AudioClip {
public:
    static constexpr std::string_view kExtensions[] = {".ogg", ".mp3"};

    /// Goes by the content and not by the extension, as bundles call every sound ".mp3".
    explicit AudioClip(AssetFile file);

    const std::string& Path() const { return file_.path; }
    const std::string& Bytes() const { return file_.bytes; }
    double Seconds() const { return seconds_; }

private:
    AssetFile file_;
    double seconds_;
};

}  // namespace tessaline
