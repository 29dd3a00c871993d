/*
 * Wraps OpenSSL's digest, key derivation, random and comparison functions. The functions that
 * produce bytes fill a fixed-size array, pass OpenSSL's result through Check and return the array
 * as hex text.
 */
#include "standin/backend/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace tessaline::standin::backend {
namespace {

// Enough for practice accounts on the player's own disk; a public server would need far more.
constexpr int kPasswordRounds = 10'000;

// OpenSSL reports success as exactly 1 and failure as 0 or a negative number, so testing for
// non-zero would let some failures through.
void Check(int result) {
    if (result != 1) throw std::runtime_error("OpenSSL failed");
}

template <std::size_t Size>
std::string Hex(const std::array<unsigned char, Size>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string Md5(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    Check(EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr));
    return Hex(digest);
}

std::string HashPassword(std::string_view password, std::string_view salt) {
    std::array<unsigned char, 32> hash{};
    // Rounds, digest and output size all shape the result, so changing any of them makes hashes
    // computed earlier stop matching.
    Check(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                            reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                            kPasswordRounds, EVP_sha256(), hash.size(), hash.data()));
    return Hex(hash);
}

std::string RandomToken() {
    std::array<unsigned char, 16> bytes{};
    Check(RAND_bytes(bytes.data(), bytes.size()));
    return Hex(bytes);
}

bool SameSecret(std::string_view a, std::string_view b) {
    // Lengths come first because CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace tessaline::standin::backend
