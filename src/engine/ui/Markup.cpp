#include "engine/ui/Markup.h"

#include <re2/re2.h>

#include <algorithm>

#include "engine/platform/Utf8.h"

namespace tessaline {
namespace {

using Piece = re2::StringPiece;

/// An opening tag and its closing tag, as pieces of the text.
struct TagPair {
    Piece open, value, close;
};

std::vector<TagPair> FindLinks(Piece text) {
    static const RE2 _hrefRegex(R"((?s)(<a href=([^>\s]+)>).*?(</a>))");
    std::vector<TagPair> pairs;
    for (TagPair pair; RE2::FindAndConsume(&text, _hrefRegex, &pair.open, &pair.value, &pair.close);)
        pairs.push_back(pair);
    return pairs;
}

std::vector<TagPair> FindColors(Piece text) {
    static const RE2 _colorRegex(R"((<color=([^>\s]+)>|</color>))");
    std::vector<TagPair> pairs;
    std::vector<std::size_t> open;
    for (Piece tag, value; RE2::FindAndConsume(&text, _colorRegex, &tag, &value);) {
        if (!value.empty()) {
            open.push_back(pairs.size());
            pairs.push_back({tag, value});
        } else if (!open.empty()) {
            pairs[open.back()].close = tag;
            open.pop_back();
        }
    }
    std::erase_if(pairs, [](const TagPair& pair) { return pair.close.empty(); });
    return pairs;
}

}  // namespace

Markup ParseMarkup(std::string_view text) {
    const auto colors = FindColors(text), links = FindLinks(text);
    const auto offset = [text](Piece tag) { return static_cast<std::size_t>(tag.data() - text.data()); };

    std::vector<bool> inTag(text.size());
    for (const auto* pairs : {&colors, &links})
        for (const TagPair& pair : *pairs)
            for (const Piece tag : {pair.open, pair.close}) std::fill_n(inTag.begin() + offset(tag), tag.size(), true);

    // Each byte of a tag learns how many characters stand before it.
    Markup markup;
    std::vector<std::size_t> before(text.size());
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!inTag[i]) continue;
        markup.characters += DecodeUtf8(text.substr(run, i - run));
        before[i] = markup.characters.size();
        run = i + 1;
    }
    markup.characters += DecodeUtf8(text.substr(run));

    const auto toSpan = [&](const TagPair& pair) {
        return Markup::Span{before[offset(pair.open)], before[offset(pair.close)], std::string(pair.value)};
    };
    std::ranges::transform(colors, std::back_inserter(markup.colors), toSpan);
    std::ranges::transform(links, std::back_inserter(markup.links), toSpan);
    return markup;
}

}  // namespace tessaline
