/*
 * Breaks a text into lines and gives each character a pen position inside a rectangle. LayOutText
 * peels lines off the front with LineLength, places their pens as if the rectangle's top were at y
 * = 0, and lifts them all once the total height is known. Spaces and line feeds get pens too, so
 * pens[i] belongs to text[i].
 */
#include "engine/ui/TextLayout.h"

#include "engine/assets/Font.h"

namespace tessaline {
namespace {

bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"，。、！？：；）」』”";
    if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
    return before == U' ' || IsIdeographic(before) || IsIdeographic(after);
}

/// How many characters go on the first line, counting the spaces and the line feed that end it.
std::size_t LineLength(std::u32string_view text, const TextStyle& style, float width) {
    float pen = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') return i + 1;
        pen += style.Advance(text[i]);
        if (i == 0 || !style.wrap || text[i] == U' ') continue;
        if (MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        // The tolerance keeps a text that fits exactly from wrapping by a rounding error. Without
        // a break to go back to, the line is cut at i, which is at least 1, so LayOutText's loop
        // always advances.
        if (pen > width + 0.01f) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

}  // namespace

TextLayout LayOutText(std::u32string_view text, const TextStyle& style, const Rect& rect) {
    TextLayout layout;
    for (bool more = true; more;) {
        const std::u32string_view line = text.substr(0, LineLength(text, style, rect.Size().x));
        text.remove_prefix(line.size());
        // A final line feed opens one more, empty line: "a\n" has two. An empty text still gets
        // one line and one pen.
        more = !text.empty() || line.ends_with(U'\n');

        // Trailing spaces don't count towards alignment. For a line of nothing else, npos + 1
        // wraps to 0 and the width is 0.
        const float width = TextWidth(line.substr(0, line.find_last_not_of(U" \n") + 1), style);
        Vec2 pen{rect.min.x + (rect.Size().x - width) * style.align.x,
                 -layout.size.y - Font::kBaseline * style.fontSize};
        for (const char32_t character : line) {
            layout.pens.push_back(pen);
            pen.x += style.Advance(character);
        }
        if (!more) layout.pens.push_back(pen);
        layout.size = {std::max(layout.size.x, width), layout.size.y + Font::kLineHeight * style.fontSize};
    }
    const float top = rect.max.y - (rect.Size().y - layout.size.y) * (1 - style.align.y);
    for (Vec2& pen : layout.pens) pen.y += top;
    return layout;
}

float TextWidth(std::u32string_view text, const TextStyle& style) {
    float width = 0;
    for (const char32_t character : text) width += style.Advance(character);
    return width;
}

bool IsVisibleCharacter(char32_t character) {
    return character > U' ';
}

}  // namespace tessaline
