#include "framework/util/EncryptStream.h"

#include "engine/platform/Files.h"

namespace tessaline {

EncryptStream::EncryptStream(std::filesystem::path path, openmode mode)
    : EncryptStream(std::move(path), mode, in | out, in, 4096, false) {}

EncryptStream::EncryptStream(std::filesystem::path path, openmode mode, openmode access, openmode /*share*/,
                             int bufferSize, bool /*useAsync*/)
    : path_(std::move(path)), buffer_(std::max(bufferSize, 1)) {
    rdbuf()->pubsetbuf(buffer_.data(), std::ssize(buffer_));
    // With `out` alone the file would be emptied although `mode` does not ask for it.
    const bool keepsContent = (access & out) && !(mode & (trunc | app));
    open(path_, mode | access | binary | (keepsContent ? in : openmode{}));
    if (!is_open()) throw failure("cannot open " + path_.string());
    exceptions(badbit);
}

EncryptStream::~EncryptStream() {
    rdbuf()->close();  // While the buffer is still there.
}

void EncryptStream::EncryptFile() {
    // All is read first: the writing would overtake the reading, and feed it without end.
    flush();
    const auto bytes = ReadFile(path_);
    if (!bytes) throw failure("cannot read " + path_.string());
    if (!write(bytes->data(), std::ssize(*bytes)).flush()) throw failure("cannot write " + path_.string());
}

}  // namespace tessaline
