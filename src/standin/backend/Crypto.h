#pragma once

#include <string>
#include <string_view>

// Kept apart from the clients' signing code, so that a fault there cannot agree with itself here.
// All results are lower-case hexadecimal.
namespace tessaline::standin::backend {

std::string Md5(std::string_view text);

std::string HashPassword(std::string_view password, std::string_view salt);

/// 128 bits that cannot be guessed.
std::string RandomToken();

/// Compares in a time that does not tell where the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace tessaline::standin::backend
