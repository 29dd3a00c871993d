/*
 * Measures the time between calls and keeps text in AES-encrypted files. WriteEncrypted and
 * ReadEncrypted both check the key first and then use Transform, which works in either direction;
 * the templates in the header convert records to and from JSON around them.
 */
#include "server/Tool.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "server/Bytes.h"

namespace tessaline::VorlanFW {
namespace {

constexpr std::size_t kBlockSize = 16;

struct Stopwatch {
    std::optional<std::chrono::system_clock::time_point> started;
};

enum class Direction { Decrypt, Encrypt };

void CheckKey(std::string_view key) {
    // The cipher reads 16 bytes from the key pointer without being told a length, so the size must
    // match exactly. The characters are compared as unsigned because a signed char beyond ASCII
    // would be negative and pass.
    if (key.size() != kBlockSize || std::ranges::any_of(key, [](unsigned char c) { return c > 127; }))
        throw std::invalid_argument("the key must be 16 ASCII characters");
}

std::string Transform(std::string_view input, std::string_view key, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Encryption pads to a full block and adds a whole one when the text already ends on a
    // boundary: 5 bytes become 16, and 16 become 32.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0, tail = 0;
    if (!cipher ||
        !EVP_CipherInit(cipher.get(), EVP_aes_128_cbc(), BytesOf(key), BytesOf(key), direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(cipher.get(), RoomIn(output), &body, BytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal(cipher.get(), RoomIn(output) + body, &tail))
        throw std::runtime_error("the key is wrong or the file is damaged");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::int64_t Tool::Watch(std::optional<std::string_view> msg, std::int64_t cost) {
    const auto now = Time::WallClock();
    Stopwatch& sw = Engine::Local<Stopwatch>();
    // The stopwatch restarts here, before `msg` is looked at; without an earlier start the
    // difference is 0.
    const auto started = std::exchange(sw.started, now).value_or(now);
    if (!msg) return 0;
    const std::int64_t elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - started).count();
    if (elapsed > cost) Log::Info(fmt::format("{} total: {} ms", *msg, elapsed));
    return elapsed;
}

void Tool::WriteEncrypted(const std::filesystem::path& file, std::string_view text, std::string_view key) {
    CheckKey(key);
    // Transform finishes before ReplaceFile starts, so a failed encryption leaves the old file
    // alone.
    ReplaceFile(file, Transform(text, key, Direction::Encrypt));
}

std::string Tool::ReadEncrypted(const std::filesystem::path& file, std::string_view key) {
    CheckKey(key);
    const auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return Transform(*bytes, key, Direction::Decrypt);
}

}  // namespace tessaline::VorlanFW
