/*
 * Builds a quad with its own bitmap for each visible character. The text is first split into
 * characters and colours, then shrunk if need be and laid out, and last rasterised at the pixel
 * density of the screen. Colours and pens are counted by character, whereas glyphs and baselines
 * are counted by quad.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/assets/Font.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Markup.h"

namespace tessaline {
namespace {

/// One for each character. A tag's colour fades with the text's own.
std::vector<Color> CharacterColors(const Markup& markup, Color plain) {
    std::vector<Color> colors(markup.characters.size(), plain);
    // Where spans overlap, the later one wins, and a colour that cannot be parsed leaves the
    // characters as they were. A tag's alpha of 0.5 in a text of alpha 0.5 gives 0.25.
    for (const Markup::Span& span : markup.colors) {
        if (const auto color = ParseColor(span.value))
            std::fill(colors.begin() + span.begin, colors.begin() + span.end, color->WithAlpha(color->a * plain.a));
    }
    return colors;
}

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text_);
    fields("font", style_.font);
    fields("fontSize", style_.fontSize);
    fields("align", style_.align);
    fields("wrap", style_.wrap);
    fields("shrinkToFit", shrinkToFit_);
    fields("richText", richText_);
}

void Text::PopulateMesh(Mesh& mesh) {
    const Markup markup = richText_ ? ParseMarkup(text_) : Markup{DecodeUtf8(text_)};
    const std::u32string& characters = markup.characters;
    const std::vector<Color> colors = CharacterColors(markup, GetColor());
    const Rect rect = Object().LocalRect();
    TextStyle style = style_;
    // Works on a copy, so the stored size is kept for a wider rect. A text 200 wide in a rect of
    // 100 goes from size 20 to 10, before the layout is made.
    if (const float width = TextWidth(characters, style); shrinkToFit_ && width > rect.Size().x)
        style.fontSize *= rect.Size().x / width;
    const TextLayout layout = LayOutText(characters, style, rect);

    // Glyphs sit whole pixels from the top left corner, which is drawn on a pixel: so they stay sharp.
    const float density = Screen::PixelsPerUnit();
    const int pixelSize = std::clamp(static_cast<int>(std::lround(style.fontSize * density)), 1, 1024);
    const Vec2 corner{rect.min.x, rect.max.y};
    baselines_.clear();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Characters without a picture, such as spaces, still have a pen and a colour, so i must
        // count them too.
        if (!IsVisibleCharacter(characters[i])) continue;
        const Font::Glyph glyph = style.Typeface().Rasterise(characters[i], pixelSize);
        // With a density of 2, a pen 3.3 units from the corner is at 6.6 pixels and rounds to 7. A
        // glyph offset of 1 makes it 8, which is 4 units.
        const Vec2 topLeft = corner + (glm::round((layout.pens[i] - corner) * density) + Vec2(glyph.offset)) / density;
        const Vec2 size = Vec2(glyph.bitmap->size) / density;
        mesh.AddQuad({{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}}, colors[i]);
        mesh.glyphs.push_back(glyph.bitmap);
        baselines_.push_back(layout.pens[i].y);
    }
}

}  // namespace tessaline
