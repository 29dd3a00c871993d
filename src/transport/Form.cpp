/*
 * Percent-escapes text for queries and paths, and reverses it. EscapeValue and EscapeFileName
 * share one loop and differ in what a space becomes, while EscapeOnly touches just the characters
 * it is given. UrlDecode reads "%xx" and "+" alike, whichever function wrote them.
 */
#include "transport/Form.h"

#include <fmt/core.h>

#include <charconv>

namespace tessaline {
namespace {

constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

void AppendEscaped(std::string& text, unsigned char byte) {
    text += fmt::format("%{:02x}", byte);
}

// Works byte by byte: a byte past ASCII is below ' ' where char is signed and above '~' where it
// is not, so "é" in UTF-8 becomes "%c3%a9" on both.
std::string Escape(std::string_view text, std::string_view space) {
    std::string escaped;
    for (const char c : text) {
        if (c == ' ') {
            escaped += space;
        } else if (c < ' ' || c > '~' || kReserved.find(c) != std::string_view::npos) {
            AppendEscaped(escaped, c);
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::string EscapeValue(std::string_view value) {
    return Escape(value, "+");
}

std::string EscapeFileName(std::string_view name) {
    return Escape(name, "%20");
}

std::string EscapeOnly(std::string_view characters, std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (characters.find(c) == std::string_view::npos) {
            escaped += c;
        } else {
            AppendEscaped(escaped, c);
        }
    }
    return escaped;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        // Both digits must parse: "%41" gives "A" and skips two characters, while "%4G" stops
        // after one digit and keeps its "%".
        if (text[i] == '%' && std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() == 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string EncodeForm(const Form& form) {
    std::string encoded;
    for (const auto& [key, value] : form)
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", EscapeValue(key), EscapeValue(value));
    return encoded;
}

}  // namespace tessaline
