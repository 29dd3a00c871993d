#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaline {

/// A server's reply, or a part of one. Null stands for one that is absent.
using Document = nlohmann::json;

/// Null for a text that is not JSON, or is nested deeper than any reply needs.
Document ParseDocument(std::string_view text);
/// Compact JSON. Bytes that are not UTF-8 are replaced.
std::string TextOfDocument(const Document& document);
/// A whole decimal number and nothing else.
std::optional<std::int64_t> ParseInteger(std::string_view text);

// Servers send numbers as texts and texts as numbers, so the readers below take either. They accept any document.

/// Null when there is no such member.
const Document& MemberOf(const Document& document, std::string_view name);
std::optional<std::int64_t> FindInteger(const Document& document, std::string_view name);
/// None too for a number that needs more than 32 bits.
std::optional<int> FindInt(const Document& document, std::string_view name);
std::optional<std::string> FindText(const Document& document, std::string_view name);

/// A reply that is absent, or lacks what its reader needs.
struct BadReply : std::runtime_error {
    BadReply() : std::runtime_error("the server's reply cannot be read") {}
};

/// `Required(FindText(reply, "uid"))`. Throws BadReply.
template <class T>
T Required(std::optional<T> value) {
    if (!value) throw BadReply();
    return std::move(*value);
}

/// Throws BadReply.
inline int CodeOf(const Document& reply) {
    return Required(FindInt(reply, "code"));
}
/// The member, which has to be an array. Throws BadReply.
const Document& RequiredList(const Document& document, std::string_view name);

}  // namespace tessaline
