/*
 * Turns the links of a marked-up text into clickable areas. Each mesh build first lets Text lay
 * out the glyphs, then finds the links as ranges of quads, then joins those quads into one box per
 * line. A click is compared with these boxes in the text's local space, and the first link hit
 * opens its address.
 */
#include "framework/widgets/VrlRichText.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Markup.h"

namespace tessaline {
namespace {

// Picks the first colour span that is not empty and lies wholly inside the link: for a link over 4
// to 12, a span of 2 to 6 is passed over and one of 5 to 9 is taken. The result refers to an
// argument and must not outlive it.
const Markup::Span& ClickablePart(const Markup::Span& link, const Markup& markup) {
    const auto coloured = std::ranges::find_if(markup.colors, [&link](const Markup::Span& span) {
        return link.begin <= span.begin && span.begin < span.end && span.end <= link.end;
    });
    return coloured == markup.colors.end() ? link : *coloured;
}

}  // namespace

void VrlRichText::OnPointerClick(const PointerEvent& event) {
    GetMesh();  // The text may have changed since it was last drawn.
    const Vec2 point = Object().ToLocal(event.WorldPosition());
    for (const HyperlinkInfo& link : _hyperlinkInfoList) {
        if (std::ranges::any_of(link.BoxList, [point](const Rect& box) { return box.Contains(point); }))
            return Application::OpenUrl(link.Name);
    }
}

void VrlRichText::OnFirstFrame() {
    if (_showTestBound) AddVisibleBound();
}

void VrlRichText::PopulateMesh(Mesh& mesh) {
    Text::PopulateMesh(mesh);
    GetOutputText(GetText());
    InitHyperlinkBox(mesh);
}

std::u32string VrlRichText::GetOutputText(std::string_view outputText) {
    // With rich text off the markup stays empty, so no links are found.
    Markup markup = richText_ ? ParseMarkup(outputText) : Markup{};
    // Converts a character index to a quad index. In "ab cd", if the space draws no quad, a link
    // over characters 3 to 5 becomes quads 2 to 4.
    const auto quadsBefore = [&markup](std::size_t index) {
        const auto before = std::u32string_view(markup.characters).substr(0, index);
        return static_cast<int>(std::ranges::count_if(before, IsVisibleCharacter));
    };
    // Drops the old boxes too, so clicks find nothing until InitHyperlinkBox has run again.
    _hyperlinkInfoList.clear();
    for (const Markup::Span& link : markup.links) {
        const Markup::Span& part = ClickablePart(link, markup);
        _hyperlinkInfoList.push_back({quadsBefore(part.begin), quadsBefore(part.end), link.value});
    }
    // Comes after the loop, because the spans index the characters before any are removed.
    std::erase_if(markup.characters, std::not_fn(IsVisibleCharacter));
    return markup.characters;
}

void VrlRichText::InitHyperlinkBox(const Mesh& toFill) {
    for (HyperlinkInfo& link : _hyperlinkInfoList) {
        for (int quad = link.StartIndex; quad < link.EndIndex; ++quad) {
            const Rect glyph{toFill.vertices[quad * 4].position, toFill.vertices[quad * 4 + 2].position};
            // Testing for the first quad first keeps `quad - 1` from going below 0 and ensures
            // that BoxList has a last box to widen. Baselines of 0, 0, -20, -20 give two boxes.
            if (quad == link.StartIndex || Baselines()[quad] != Baselines()[quad - 1]) link.BoxList.push_back(glyph);
            link.BoxList.back() = link.BoxList.back().Including(glyph.min).Including(glyph.max);
        }
    }
}

void VrlRichText::AddVisibleBound() const {
    const auto share = [] { return Random::Effects().Between(0, 1); };
    for (const HyperlinkInfo& link : _hyperlinkInfoList) {
        const Color color{share(), share(), share(), 0.2f};
        for (const Rect& box : link.BoxList) {
            SceneObject& marker = SceneObject::Create(fmt::format("GOBoundBox[{}]", link.Name), Object());
            marker.SetSize(box.Size());
            marker.SetLocalPosition({box.Center(), 0});
            Image& image = marker.AddComponent<Image>();
            image.SetColor(color);
            // The marker lies over the link and would otherwise catch the click meant for the
            // text.
            image.raycastTarget = false;
        }
    }
}

}  // namespace tessaline
