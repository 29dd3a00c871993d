#pragma once

#include <string>
#include <vector>

#include "engine/assets/Font.h"

namespace tessaline {

struct TextStyle {
    float fontSize = 48;
    /// Where the lines sit in the rectangle: (0, 0) is bottom left, (0.5, 0.5) centred.
    Vec2 align{0.5f};
    bool wrap = true;
    /// The game's own by default.
    Asset<Font> font;

    const Font& Typeface() const { return font ? *font : Font::Default(); }
    float Advance(char32_t character) const { return Typeface().Advance(character) * fontSize; }
    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    /// The pen's place on the baseline before each character, and after the last.
    std::vector<Vec2> pens;
    /// The widest line by the height of all lines.
    Vec2 size;
};

/// Lines break at line feeds and, with `wrap`, after spaces, between Chinese characters, and inside a word too long
/// for a line of its own.
TextLayout LayOutText(std::u32string_view text, const TextStyle& style, const Rect& rect);

/// On one line.
float TextWidth(std::u32string_view text, const TextStyle& style);

/// False for spaces and line feeds, which draw no quad.
bool IsVisibleCharacter(char32_t character);

}  // namespace tessaline
