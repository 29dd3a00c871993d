#pragma once

#include <string>
#include <string_view>

namespace tessaline {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Lowers A to Z and nothing else, whatever the locale.
std::string LowerAscii(std::string_view text);

}  // namespace tessaline
