#include "engine/platform/Utf8.h"

#include <utf8cpp/utf8.h>

namespace tessaline {

std::u32string DecodeUtf8(std::string_view text) {
    // The blank keeps a sequence that is cut off by the end from being an error of its own kind.
    const std::string padded = std::string(text) + ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    std::u32string decoded;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(decoded));
    if (decoded.ends_with(U' ')) decoded.pop_back();
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
    return encoded;
}

std::string LowerAscii(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return lowered;
}

}  // namespace tessaline
