#pragma once

#include <string>
#include <vector>

namespace tessaline {

/// A text with its tags taken out: <color=#RRGGBB>…</color>, which may nest, and <a href=address>…</a>. A tag that
/// is malformed or never closed stays in the text.
struct Markup {
    /// The characters from `begin` up to `end`, and what their tag says after the "=".
    struct Span {
        std::size_t begin, end;
        std::string value;
    };

    std::u32string characters;
    /// In the order they open.
    std::vector<Span> colors, links;
};

Markup ParseMarkup(std::string_view text);

}  // namespace tessaline
