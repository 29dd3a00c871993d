/*
 * Measures, shortens and locates label text by decoding it to whole characters first, so that
 * indexes and cuts never fall inside a UTF-8 sequence.
 */
#include "engine/assets/Font.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Text.h"
#include "framework/util/Tool.h"

namespace tessaline {

int Tool::GetTextLeng(const Text& text, std::string_view str) {
    const std::u32string characters = DecodeUtf8(str.empty() ? text.GetText() : str);
    // Rounded up, so that a text is never reported narrower than it is.
    return static_cast<int>(std::ceil(TextWidth(characters, text.Style())));
}

std::string Tool::StripLength(const Text& text, int width) {
    std::u32string fitting;
    float pen = 0;
    for (const char32_t character : DecodeUtf8(text.GetText())) {
        pen += text.Style().Advance(character);
        // Stops at the first character that does not fit, even if a narrower one follows.
        if (pen > width) break;
        fitting += character;
    }
    return EncodeUtf8(fitting);
}

std::string Tool::StringEllipsis(const Text& text, int maxWidth, std::string_view suffix) {
    if (GetTextLeng(text) <= maxWidth) return text.GetText();
    // With a maximum of 100 and a suffix of 12, the text gets 88. An empty suffix is not measured,
    // because GetTextLeng would then measure the label. A suffix wider than the maximum is still
    // returned whole.
    return StripLength(text, maxWidth - (suffix.empty() ? 0 : GetTextLeng(text, suffix))).append(suffix);
}

// Labels are laid out in their own units, so the canvas's scale factor has no part in this.
Vec3 Tool::GetPosAtText(const Canvas& /*canvas*/, const Text& text, int charIndex) {
    const SceneObject& label = text.Object();
    const std::u32string characters = DecodeUtf8(text.GetText());
    if (charIndex < 1 || charIndex > std::ssize(characters)) return label.Position();

    const Vec2 pen = LayOutText(characters, text.Style(), label.LocalRect()).pens[charIndex - 1];
    // In units of the font size, from the pen on the baseline to half the advance and half the
    // line height; scaled below.
    const Vec2 toMiddle{text.Style().Typeface().Advance(characters[charIndex - 1]) / 2,
                        Font::kBaseline - Font::kLineHeight / 2};
    return {label.ToWorld()(pen + toMiddle * text.Style().fontSize), label.Position().z};
}

Vec3 Tool::GetPosAtText(const Canvas& canvas, const Text& text, std::string_view strFragment) {
    const std::u32string fragment = DecodeUtf8(strFragment);
    const std::size_t found = DecodeUtf8(text.GetText()).find(fragment);
    if (found == std::u32string::npos) return text.Object().Position();
    const int before = static_cast<int>(found), length = static_cast<int>(fragment.size());
    // The mean of the first and last characters' middles: "cde" in "abcdef" is found at 2, so
    // characters 3 and 5 are used.
    return (GetPosAtText(canvas, text, before + 1) + GetPosAtText(canvas, text, before + length)) / 2.f;
}

}  // namespace tessaline
