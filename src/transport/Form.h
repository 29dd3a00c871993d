#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace tessaline {

/// A named text. Numbers travel as decimal text, flags as "1" and "0".
struct FormField {
    FormField(std::string name, std::string text) : key(std::move(name)), value(std::move(text)) {}
    FormField(std::string name, std::integral auto number) : FormField(std::move(name), std::to_string(number)) {}

    std::string key;
    std::string value;
};

/// The fields of a query or of a POST's body.
using Form = std::vector<FormField>;

/// As a value stands in a query: a space becomes "+", and what is reserved or not printable ASCII becomes "%xx".
std::string EscapeValue(std::string_view value);
/// The same for a file name in a path, where "+" would stand for itself.
std::string EscapeFileName(std::string_view name);
/// Turns the given characters into "%xx" and leaves all others.
std::string EscapeOnly(std::string_view characters, std::string_view text);
/// Undoes any of the above. A "%" that no two hexadecimal digits follow stays.
std::string UrlDecode(std::string_view text);

/// "a=1&b=2", in the form's order.
std::string EncodeForm(const Form& form);

}  // namespace tessaline
