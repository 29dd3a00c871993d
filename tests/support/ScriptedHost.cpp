/*
 * Answers HTTP requests on loopback from a thread of its own, one connection at a time. The
 * constructor opens the listener and starts Serve, which reads a request, records it, lets the
 * script choose the bytes and sends them. Play and Take reach the script and the recorded requests
 * from the test's side, under the same lock as Serve.
 */
#include "support/ScriptedHost.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include <optional>
#include <ranges>
#include <sstream>
#include <utility>

namespace tessaline {
namespace {

bool ReadMore(int connection, std::string& bytes) {
    char piece[16384];
    const ssize_t count = recv(connection, piece, sizeof piece, 0);
    if (count > 0) bytes.append(piece, count);
    return count > 0;
}

// The line break in front keeps a name from matching inside a longer one; the 4 counts that break
// and the ": ". A missing header gives an empty string.
std::string HeaderOf(const std::string& head, const std::string& name) {
    const std::size_t line = head.find("\r\n" + name + ": ");
    if (line == std::string::npos) return "";
    const std::size_t value = line + name.size() + 4;
    return head.substr(value, head.find('\r', value) - value);
}

std::optional<ScriptedHost::Request> ReadRequest(int connection) {
    std::string bytes;
    while (bytes.find("\r\n\r\n") == std::string::npos)
        if (!ReadMore(connection, bytes)) return std::nullopt;
    const std::string head = bytes.substr(0, bytes.find("\r\n\r\n") + 4);
    // Body bytes may have arrived along with the head, so the total is compared. The "0" in front
    // makes a missing length read as 0 and leaves "12" as 12.
    while (bytes.size() < head.size() + std::stoul("0" + HeaderOf(head, "Content-Length")))
        if (!ReadMore(connection, bytes)) return std::nullopt;

    std::string method, target;
    std::istringstream(head) >> method >> target;
    return {{method, HeaderOf(head, "Host") + target, HeaderOf(head, "Range"), bytes.substr(head.size())}};
}

}  // namespace

std::map<std::string, std::string> ScriptedHost::Request::Query() const {
    std::map<std::string, std::string> fields;
    // Without a '?', npos + 1 wraps to 0 and the whole address is split. Pieces without '=' are
    // skipped and a repeated name keeps its last value: "?x=1&y&x=2" gives just x = 2.
    for (const auto piece : std::views::split(std::string_view(address).substr(address.find('?') + 1), '&')) {
        const std::string pair(piece.begin(), piece.end());
        if (const auto equals = pair.find('='); equals != std::string::npos)
            fields[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return fields;
}

ScriptedHost::Response ScriptedHost::Http(int status, const std::string& body, const std::string& headers) {
    const bool hasLength = headers.find("Content-Length") != std::string::npos;
    const std::string length = hasLength ? "" : fmt::format("Content-Length: {}\r\n", body.size());
    return {fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n{}{}\r\n{}", status, headers, length, body)};
}

ScriptedHost::ScriptedHost() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left at 0, so the system picks a free one, which getsockname then reads back.
    if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size))
        throw std::runtime_error("cannot listen on loopback");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

ScriptedHost::~ScriptedHost() {
    // Shutting the listener down wakes the blocked accept with an error, which ends Serve. Closing
    // waits for the join, so the thread cannot use a descriptor number that has been given out
    // again.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

void ScriptedHost::Play(Script script) {
    const std::lock_guard guard(lock_);
    script_ = std::move(script);
}

std::vector<ScriptedHost::Request> ScriptedHost::Take() {
    const std::lock_guard guard(lock_);
    return std::exchange(requests_, {});
}

void ScriptedHost::Serve() {
    std::vector<int> stalled;
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        Response response;
        if (const auto request = ReadRequest(connection)) {
            // The script runs with the lock held, so calling Play or Take from inside it would
            // deadlock.
            const std::lock_guard guard(lock_);
            requests_.push_back(*request);
            if (script_) response = script_(*request);
        }
        // MSG_NOSIGNAL turns a client that has already hung up into a failed send instead of a
        // SIGPIPE that would end the process.
        send(connection, response.bytes.data(), response.bytes.size(), MSG_NOSIGNAL);
        if (response.stalls) {
            stalled.push_back(connection);
        } else {
            close(connection);
        }
    }
    for (const int connection : stalled) close(connection);
}

}  // namespace tessaline
