#include "transport/HeldSecrets.h"

#include <re2/re2.h>

#include <algorithm>

#include "engine/Engine.h"

namespace tessaline {
namespace {

struct Holders {
    std::vector<std::function<std::vector<std::string>()>> sources;
};

std::string_view CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    return text.substr(at, lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4);
}

/// Where the character before `end` begins.
std::size_t CharacterBefore(std::string_view text, std::size_t end) {
    std::size_t at = end - 1;
    while (at > 0 && (text[at] & 0xC0) == 0x80) --at;
    return at;
}

/// Ideographs and kana: those scripts put no spaces between words, so each is a word of its own.
bool IsOwnWord(std::string_view character) {
    static const RE2 ownWord("[\\p{Han}\\p{Hiragana}\\p{Katakana}]");
    return RE2::FullMatch(character, ownWord);
}

/// Whether the character that begins at `at` belongs in a word or a number with its neighbours, in any script.
bool IsWordCharacter(std::string_view text, std::size_t at) {
    static const RE2 wordCharacter("[\\pL\\pN\\pM_]");
    const std::string_view character = CharacterAt(text, at);
    return RE2::FullMatch(character, wordCharacter) && !IsOwnWord(character);
}

/// Whether `text[at, at + size)` has a word edge at both ends. An ideograph or kana at either end of it is an edge
/// there, whatever touches it.
bool StandsWhole(std::string_view text, std::size_t at, std::size_t size) {
    const std::size_t end = at + size;
    const bool openStart =
        at == 0 || IsOwnWord(CharacterAt(text, at)) || !IsWordCharacter(text, CharacterBefore(text, at));
    const bool openEnd =
        end == text.size() || IsOwnWord(CharacterAt(text, CharacterBefore(text, end))) || !IsWordCharacter(text, end);
    return openStart && openEnd;
}

}  // namespace

void HoldSecrets(std::function<std::vector<std::string>()> secrets) {
    Engine::Local<Holders>().sources.push_back(std::move(secrets));
}

std::vector<std::string> HeldSecrets() {
    std::vector<std::string> held;
    for (const auto& source : Engine::Local<Holders>().sources)
        for (std::string& secret : source())
            if (!secret.empty()) held.push_back(std::move(secret));
    return held;
}

std::string BlankOut(std::string_view text, const std::vector<std::string>& secrets) {
    std::vector<std::pair<std::size_t, std::size_t>> blanks;  // From where to where.
    for (const std::string& secret : secrets) {
        if (secret.empty()) continue;
        for (auto at = text.find(secret); at != std::string_view::npos; at = text.find(secret, at + 1))
            if (StandsWhole(text, at, secret.size())) blanks.emplace_back(at, at + secret.size());
    }
    std::ranges::sort(blanks);
    std::string blanked;
    std::size_t done = 0;
    for (const auto& [from, to] : blanks) {
        if (from >= done) blanked.append(text.substr(done, from - done)).append("***");
        done = std::max(done, to);
    }
    return blanked.append(text.substr(done));
}

void ShortenBlanked(std::string& text, std::size_t length, const std::vector<std::string>& secrets) {
    if (text.size() <= length) return;
    while (length > 0 && (text[length] & 0xC0) == 0x80) --length;
    text.resize(length);
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string& secret : secrets) {
            if (secret.empty() || !text.ends_with(secret)) continue;
            if (!StandsWhole(text, text.size() - secret.size(), secret.size())) continue;
            text.resize(text.size() - secret.size());
            trimmed = true;
        }
    }
}

std::string WithoutHeldSecrets(std::string_view text) {
    return BlankOut(text, HeldSecrets());
}

}  // namespace tessaline
