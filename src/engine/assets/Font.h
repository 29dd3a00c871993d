#pragma once

#include <memory>

#include "engine/assets/Bitmap.h"
#include "engine/assets/Resources.h"

namespace tessaline {

/// A typeface, with a second behind it for the characters it lacks. Measures are shares of the font size
/// and the same at every size, so a text breaks its lines alike in every window.
class Font {
public:
    struct Glyph {
        std::shared_ptr<const Bitmap> bitmap;
        /// From the pen on the baseline to the bitmap's top left corner, in pixels with y up.
        Vec2i offset;
    };

    static constexpr std::string_view kExtensions[] = {".ttf", ".otf"};
    static constexpr float kLineHeight = 1.25f;
    /// From the top of a line. Capitals stand centred in the line.
    static constexpr float kBaseline = 0.975f;

    /// The game's own.
    Font();
    explicit Font(AssetFile file);
    ~Font();
    static Font& Default();

    float Advance(char32_t character) const;
    /// White on clear.
    Glyph Rasterise(char32_t character, int pixelSize) const;

private:
    struct Interior;

    std::unique_ptr<Interior> interior_;
};

}  // namespace tessaline
