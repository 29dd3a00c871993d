/*
 * Checks, filters and cuts up UTF-8 text. AllMatches is the shared scanner that CheckEmail and
 * GetPathPoint build on, while the others hand the work to RE2 or to decoded code points. Fixed
 * patterns are static and compiled on first use; a caller's pattern is compiled anew on each call.
 */
#include <re2/re2.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Utf8.h"
#include "framework/util/Tool.h"

namespace tessaline {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, which the mask picks out.
bool IsInsideCharacter(std::string_view text, std::size_t at) {
    return at < text.size() && (text[at] & 0xC0) == 0x80;
}

std::vector<std::string> AllMatches(std::string_view text, const RE2& pattern) {
    std::vector<std::string> matches;
    re2::StringPiece match;
    // The bound includes text.size() so that an empty match at the end counts: "a*" over "baa"
    // gives "", "aa" and "".
    for (std::size_t at = 0; at <= text.size() && pattern.Match(text, at, text.size(), RE2::UNANCHORED, &match, 1);) {
        matches.emplace_back(match.data(), match.size());
        // An empty match still advances by one, or the loop would never end; the next line then
        // moves on to a character boundary.
        at = match.data() - text.data() + std::max<std::size_t>(match.size(), 1);
        while (IsInsideCharacter(text, at)) ++at;
    }
    return matches;
}

}  // namespace

std::string Tool::RemoveNumber(std::string key) {
    static const RE2 digit(R"(\p{Nd})");
    RE2::GlobalReplace(&key, digit, "");
    return key;
}

// \P{Nd} is whatever is not a decimal digit of some script, so "a1b2" becomes "12", and text
// without digits "0".
std::string Tool::RemoveNotNumber(std::string key) {
    static const RE2 others(R"(\P{Nd}+)");
    RE2::GlobalReplace(&key, others, "");
    return key.empty() ? "0" : key;
}

bool Tool::CheckEmail(std::string_view Email) {
    static const RE2 address(R"(([a-zA-Z0-9_\.\-])+\@(([a-zA-Z0-9\-])+\.)+([a-zA-Z0-9]{2,5})+)");
    // Stricter than a full match: the greedy last group takes five characters of a six-character
    // ending and cannot use the sixth alone, so the match falls short and the text is refused.
    return std::ranges::count(AllMatches(Email, address), Email) > 0;
}

bool Tool::CheckNickName(std::string_view name) {
    static const RE2 nickname(R"([\x{4E00}-\x{9FA5}A-Za-z0-9]+)");
    return RE2::FullMatch(name, nickname);
}

std::optional<std::vector<std::string>> Tool::GetPathPoint(std::string_view value, std::string_view regx) {
    static const RE2 blank(R"([\s\v\x{85}\p{Z}]*)");
    // Blank text returns before the pattern is compiled, so a faulty pattern goes unnoticed here.
    if (RE2::FullMatch(value, blank)) return std::nullopt;
    const RE2 pattern(regx, RE2::Quiet);
    if (!pattern.ok()) throw std::invalid_argument("faulty pattern: " + pattern.error());
    auto matches = AllMatches(value, pattern);
    if (matches.empty()) return std::nullopt;
    return matches;
}

// Each character of `splits` separates by itself, and empty pieces are dropped: "a,,b;c" with ",;"
// gives a, b and c. Working on code points keeps a multi-byte separator from matching part of
// another character.
std::vector<std::string> Tool::GetStringSplit(std::string_view targetStr, std::string_view splits) {
    const std::u32string text = DecodeUtf8(targetStr), separators = DecodeUtf8(splits);
    std::vector<std::string> pieces;
    for (std::size_t from = 0, to = 0; from < text.size(); from = to + 1) {
        to = std::min(text.find_first_of(separators, from), text.size());
        if (to > from) pieces.push_back(EncodeUtf8(text.substr(from, to - from)));
    }
    return pieces;
}

}  // namespace tessaline
