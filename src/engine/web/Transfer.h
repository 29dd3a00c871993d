#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tessaline {

/// One request over http or https, with the certificate validated. It advances between frames and never makes one
/// wait: a routine starts it and then waits until it is done, so replies are handled in the order of the requests.
/// Destroying it cancels it. Main thread only.
class Transfer {
public:
    enum class Method { Get, Head, Post };

    struct Request {
        Method method = Method::Get;
        std::string url;
        /// A POST's body, already form-encoded.
        std::string form;
        /// The Range header, if any.
        std::string range;
        /// Seconds on the engine's clock.
        double timeout = 0;
        /// The body is taken a piece each frame, and the timeout counts from the latest piece.
        bool streamed = false;
    };

    explicit Transfer(Request request);
    Transfer(const Transfer&) = delete;
    ~Transfer();

    bool IsDone() const;
    /// Why it failed: no connection, the timeout, or a status of 400 or more. Empty otherwise. Never holds the address.
    const std::string& Error() const;
    /// 0 until the server has answered.
    int Status() const;
    std::optional<std::string> Header(const char* name) const;
    /// What has arrived since the last call; of a streamed body, one frame's share at most.
    std::string TakeBody();

private:
    class Exchange;
    class Pump;

    std::unique_ptr<Exchange> exchange_;
};

}  // namespace tessaline
