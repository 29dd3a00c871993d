#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessaline {

/// A loopback server that sends exactly the bytes a test tells it to, however wrong.
class ScriptedHost {
public:
    struct Request {
        std::string method;
        /// Host, path and query, as they came.
        std::string address;
        std::string range;
        std::string body;

        /// The query's fields, still escaped.
        std::map<std::string, std::string> Query() const;
    };

    struct Response {
        /// None drops the connection.
        std::string bytes;
        /// Keeps the connection open, and says no more.
        bool stalls = false;
    };

    /// Runs on the server's thread.
    using Script = std::function<Response(const Request&)>;

    /// `headers` are whole lines. The Content-Length is added unless they hold one.
    static Response Http(int status, const std::string& body = "", const std::string& headers = "");

    ScriptedHost();
    ~ScriptedHost();

    int Port() const { return port_; }
    void Play(Script script);
    /// The requests since the last call.
    std::vector<Request> Take();

private:
    void Serve();

    int listener_;
    int port_ = 0;
    std::mutex lock_;
    Script script_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace tessaline
