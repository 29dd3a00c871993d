#pragma once

#include <string>
#include <string_view>

namespace tessaline {

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace tessaline
