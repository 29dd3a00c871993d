#include "transport/Document.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/scene/JsonMembers.h"

namespace tessaline {
namespace {

constexpr int kDeepest = 64;  // Copying and writing recurse.

bool IsDeeperThan(int depth, const Document& document) {
    const auto tooDeep = [depth](const Document& child) { return IsDeeperThan(depth - 1, child); };
    return document.is_structured() && (depth == 0 || std::any_of(document.begin(), document.end(), tooDeep));
}

}  // namespace

Document ParseDocument(std::string_view text) {
    // An object's members one by one, its texts decoded by the scanner: the parser's lexer copies each character of a
    // text twice, which for a long one such as a cloud save is most of the reply's cost.
    Document document = Document::object();
    MemberReader reader(text);
    while (const JsonMember* member = reader.Next()) {
        std::optional<std::string> decoded;
        // The scanner has checked the text already: one with no escape stands for itself.
        if (member->value.starts_with('"') && member->value.find('\\') == std::string_view::npos) {
            decoded.emplace(member->value.substr(1, member->value.size() - 2));
        } else if (member->value.starts_with('"')) {
            decoded = DecodeText(member->value);
        }
        Document value = decoded ? Document(std::move(*decoded)) : Document::parse(member->value, nullptr, false);
        if (value.is_discarded()) return nullptr;
        document[std::string(member->name)] =
            std::move(value);  // A name written twice keeps its last value, as the parser does.
    }
    if (!reader.IsObject()) document = Document::parse(text, nullptr, false);
    if (document.is_discarded() || IsDeeperThan(kDeepest, document)) return nullptr;
    return document;
}

std::string TextOfDocument(const Document& document) {
    return document.dump(-1, ' ', false, Document::error_handler_t::replace);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

const Document& MemberOf(const Document& document, std::string_view name) {
    static const Document absent;
    const auto member = document.find(name);
    return member == document.end() ? absent : *member;
}

std::optional<std::int64_t> FindInteger(const Document& document, std::string_view name) {
    const auto text = FindText(document, name);
    return text ? ParseInteger(*text) : std::nullopt;
}

std::optional<int> FindInt(const Document& document, std::string_view name) {
    const auto number = FindInteger(document, name);
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<std::string> FindText(const Document& document, std::string_view name) {
    const Document& member = MemberOf(document, name);
    if (member.is_string()) return member.get<std::string>();
    if (member.is_number()) return member.dump();
    return std::nullopt;
}

const Document& RequiredList(const Document& document, std::string_view name) {
    const Document& member = MemberOf(document, name);
    if (!member.is_array()) throw BadReply();
    return member;
}

}  // namespace tessaline
