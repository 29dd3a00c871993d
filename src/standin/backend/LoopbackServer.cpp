#include "standin/backend/LoopbackServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <set>

namespace tessaline::standin::backend {
namespace {

constexpr std::size_t kWorkers = 4;
constexpr std::size_t kLargestBody = 32 << 20;
constexpr std::size_t kPieceSize = 32 << 10;
constexpr time_t kPatienceSeconds = 60;  // The game reads only while its frames run.
constexpr const char* kPlainText = "text/plain; charset=utf-8";

WebRequest Describe(const httplib::Request& request) {
    const std::string host = request.get_header_value("Host");
    return {.method = request.method,
            .host = LowerCase(host.substr(0, host.find(':'))),
            .path = request.path,
            .query = {request.params.begin(), request.params.end()},
            .range = request.get_header_value("Range")};
}

/// Read here because the library refuses forms over 8 KiB, which a cloud save can exceed.
WebRequest::Fields ReadForm(const httplib::Request& request, const httplib::ContentReader& reader) {
    if (request.is_multipart_form_data()) throw HttpError(415, "The form must be URL-encoded");
    std::string body;
    const bool whole =
        reader([&](const char* data, std::size_t size) { return body.append(data, size).size() <= kLargestBody; });
    if (!whole) throw HttpError(body.size() > kLargestBody ? 413 : 400, "The form could not be read");
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    return {fields.begin(), fields.end()};
}

void Refuse(const httplib::Request&, httplib::Response& response, const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        const auto* refusal = dynamic_cast<const HttpError*>(&error);
        response.status = refusal ? refusal->status : 500;
        response.set_content(error.what(), kPlainText);
    }
}

struct Span {
    std::size_t begin;
    std::size_t end;
};

/// Picks the bytes to send and says so in the response. A request for several ranges gets the whole file.
Span ApplyRange(const std::string& header, std::size_t size, httplib::Response& response) {
    httplib::Ranges ranges;
    if (header.empty() || !httplib::detail::parse_range_header(header, ranges) || ranges.size() != 1) return {0, size};

    const auto [first, last] = ranges.front();  // -1 for a number that was left out.
    Span span{size, size};
    if (first >= 0) span.begin = static_cast<std::size_t>(first);
    if (first >= 0 && last >= 0) span.end = std::min(size, static_cast<std::size_t>(last) + 1);
    if (first < 0 && last >= 0) span.begin = size - std::min(size, static_cast<std::size_t>(last));
    if (span.begin >= span.end) {
        response.set_header("Content-Range", fmt::format("bytes */{}", size));
        throw HttpError(416, "The range lies outside the file");
    }
    response.status = 206;
    response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", span.begin, span.end - 1, size));
    return span;
}

void Send(const Download& file, const std::string& range, std::size_t bytesPerSecond, httplib::Response& response) {
    const Span span = ApplyRange(range, file.size, response);
    // When slowed, a piece is no more than a fiftieth of a second's worth, so that stopping stays prompt.
    const std::size_t pieceSize = bytesPerSecond ? std::min(bytesPerSecond / 50 + 1, kPieceSize) : kPieceSize;
    const auto sendPiece = [=](std::size_t sent, std::size_t left, httplib::DataSink& sink) {
        const std::string piece = file.read(span.begin + sent, std::min(left, pieceSize));
        if (bytesPerSecond)
            std::this_thread::sleep_for(std::chrono::microseconds(piece.size() * 1'000'000 / bytesPerSecond));
        return sink.write(piece.data(), piece.size());
    };
    response.set_header("Accept-Ranges", "bytes");
    response.set_content_provider(span.end - span.begin, "application/octet-stream", sendPiece);
}

}  // namespace

std::string LowerCase(std::string host) {
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return host;
}

/// The library's own `stop` does nothing until its thread has got going, and then waits for silent connections to time
/// out. So this class keeps track of the sockets itself.
class LoopbackServer::Listener : public httplib::Server {
public:
    ~Listener() override {
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        if (listening == INVALID_SOCKET) return;
        shutdown(listening, SHUT_RDWR);
        CutConnections();
        if (thread_.joinable()) thread_.join();
        close(listening);
    }

    void Start() {
        new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        set_socket_options([](socket_t) {});  // By default other processes could share the port.
        set_tcp_nodelay(true);
        port = bind_to_any_port("127.0.0.1");
        // The library's backlog of five would make part of a burst of requests wait a second.
        if (port < 0 || ::listen(svr_sock_, SOMAXCONN) != 0) throw std::runtime_error("Cannot listen on 127.0.0.1");
        thread_ = std::thread([this] { listen_after_bind(); });
    }

    int port = -1;

private:
    bool process_and_close_socket(socket_t connection) override {
        const auto serve = [this](httplib::Stream& stream) {
            bool closed = false;
            // Ranges are applied in Send: the library mishandles one that ends past the file, as the game's do.
            return process_request(stream, true, closed, [](httplib::Request& request) { request.ranges.clear(); });
        };
        const bool served = Admit(connection) && httplib::detail::process_client_socket(connection, kPatienceSeconds, 0,
                                                                                        kPatienceSeconds, 0, serve);
        const std::lock_guard lock(mutex_);
        connections_.erase(connection);
        close(connection);
        return served;
    }

    bool Admit(socket_t connection) {
        const std::lock_guard lock(mutex_);
        connections_.insert(connection);
        return svr_sock_ != INVALID_SOCKET;
    }

    void CutConnections() {
        const std::lock_guard lock(mutex_);
        for (socket_t connection : connections_) shutdown(connection, SHUT_RDWR);
    }

    std::mutex mutex_;
    std::set<socket_t> connections_;
    std::thread thread_;
};

LoopbackServer::LoopbackServer(PostHandler post, GetHandler get, std::size_t bytesPerSecond)
    : listener_(std::make_unique<Listener>()) {
    listener_->set_exception_handler(Refuse);
    listener_->Post(".*", [post = std::move(post)](const httplib::Request& request, httplib::Response& response,
                                                   const httplib::ContentReader& reader) {
        WebRequest described = Describe(request);
        described.form = ReadForm(request, reader);
        response.set_content(post(described), kPlainText);
    });
    listener_->Get(
        ".*", [get = std::move(get), bytesPerSecond](const httplib::Request& request, httplib::Response& response) {
            const WebRequest described = Describe(request);
            Send(get(described), described.method == "GET" ? described.range : "", bytesPerSecond, response);
        });
    listener_->Start();
}

LoopbackServer::~LoopbackServer() = default;

int LoopbackServer::Port() const {
    return listener_->port;
}

}  // namespace tessaline::standin::backend
