#include "engine/platform/Md5.h"

// The plain MD5 call, because the provider interface spends milliseconds and megabytes on its first use, at launch.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <fmt/format.h>
#include <openssl/md5.h>

#include <array>

namespace tessaline {

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    MD5(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace tessaline
