#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "standin/backend/WebRequest.h"

namespace tessaline::standin::backend {

/// Thrown by a handler to answer with this status. Any other exception answers 500.
struct HttpError : std::runtime_error {
    HttpError(int status, const std::string& reason) : std::runtime_error(reason), status(status) {}
    int status;
};

/// A file that is read piece by piece while it is sent.
struct Download {
    std::size_t size;
    std::function<std::string(std::size_t offset, std::size_t count)> read;
};

/// The form in which host names are compared.
std::string LowerCase(std::string host);

/// HTTP on a free port of 127.0.0.1, one request to a connection. Its threads sleep while nothing arrives.
class LoopbackServer {
public:
    using PostHandler = std::function<std::string(const WebRequest&)>;
    using GetHandler = std::function<Download(const WebRequest&)>;  ///< Serves HEAD and Range requests too.

    /// Downloads are sent at `bytesPerSecond`, or at full speed for 0. Throws std::runtime_error if it can't listen.
    LoopbackServer(PostHandler post, GetHandler get, std::size_t bytesPerSecond);
    ~LoopbackServer();

    int Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace tessaline::standin::backend
