/*
 * Turns a colour written in hexadecimal into four channel shares, or gives none for text of
 * another form.
 */
#include "engine/scene/Geometry.h"

#include <charconv>
#include <cstdint>

namespace tessaline {

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits mean full opacity: "#FF8000" gives 0xFF8000, which becomes 0xFF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto share = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{share(24), share(16), share(8), share(0)};
}

}  // namespace tessaline
