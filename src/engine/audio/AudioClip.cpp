#include "engine/audio/AudioClip.h"

namespace tessaline {
namespace {

/// The little-endian number `offset` bytes after `mark`; 0 when it is not all there.
std::uint64_t NumberAt(std::string_view bytes, std::size_t mark, std::size_t offset, std::size_t size) {
    if (mark == std::string_view::npos || mark + offset + size > bytes.size()) return 0;
    std::uint64_t number = 0;
    while (size-- > 0) number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + size]);
    return number;
}

}  // namespace

AudioClip::AudioClip(AssetFile file) : file_(std::move(file)) {
    // The length is needed without a sound device too. The first header has the rate, the last page the sample count.
    const std::string_view bytes = file_.bytes;
    const std::uint64_t rate = NumberAt(bytes, bytes.find("\x01vorbis"), 12, 4);
    if (!bytes.starts_with("OggS") || rate == 0)
        throw std::runtime_error(file_.path + file_.extension + " is not an Ogg Vorbis sound");
    seconds_ = static_cast<double>(NumberAt(bytes, bytes.rfind("OggS"), 6, 8)) / static_cast<double>(rate);
}

}  // namespace tessaline
