#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace tessaline {

/// A binary file stream that carries a key. Despite the name it applies none: what it writes is NOT encrypted.
/// It throws std::ios::failure when the file cannot be opened or written.
class EncryptStream : public std::fstream {
public:
    /// For reading and writing. `mode` adds `trunc`, `app` or `ate`; with `{}` the file must exist.
    EncryptStream(std::filesystem::path path, openmode mode);
    /// `access` is `in`, `out` or both. Files here are always shared and written at once, whatever `share` and
    /// `useAsync` ask for.
    EncryptStream(std::filesystem::path path, openmode mode, openmode access, openmode share, int bufferSize,
                  bool useAsync);
    ~EncryptStream() override;

    /// Writes the bytes that the file holds now, unchanged, from the stream's current position.
    void EncryptFile();

    const std::uint8_t key = 0x5A;
    const std::string_view KEY = "tessaline-stream";

private:
    std::filesystem::path path_;
    std::vector<char> buffer_;
};

}  // namespace tessaline
