#include <fmt/core.h>

#include <fstream>
#include <set>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/web/Transfer.h"
#include "transport/ClientHost.h"
#include "transport/SignedClient.h"

namespace tessaline {
namespace {

namespace fs = std::filesystem;

/// The file that a download fills. No other download can have it until this one closes it or ends.
class Target {
public:
    explicit Target(const fs::path& path) : path_(fs::absolute(path).lexically_normal()) {
        claimed_ = Engine::Local<Claims>().paths.insert(path_).second;
        if (!claimed_) Log::Error(path_.string() + " is being downloaded already");
    }
    Target(const Target&) = delete;
    ~Target() { Close(); }

    bool IsClaimed() const { return claimed_; }
    std::int64_t Length() const { return length_; }

    /// With std::ios::app to keep what the file holds, or std::ios::trunc.
    bool Open(std::ios::openmode mode) {
        std::error_code error;
        fs::create_directories(path_.parent_path(), error);
        file_ = std::ofstream(path_, std::ios::binary | mode);
        const auto size = fs::file_size(path_, error);
        length_ = error ? 0 : static_cast<std::int64_t>(size);
        return Check(file_ && !error);
    }

    bool Append(std::string_view bytes) {
        if (file_.write(bytes.data(), std::ssize(bytes)).flush()) length_ += std::ssize(bytes);
        return Check(file_.good());
    }

    void Close() {
        file_.close();
        if (std::exchange(claimed_, false)) Engine::Local<Claims>().paths.erase(path_);
    }

private:
    struct Claims {
        std::set<fs::path> paths;
    };

    bool Check(bool succeeded) const {
        if (!succeeded) Log::Error("cannot write " + path_.string());
        return succeeded;
    }

    fs::path path_;
    std::ofstream file_;
    std::int64_t length_ = 0;
    bool claimed_ = false;
};

std::optional<std::int64_t> ContentLength(const Transfer& transfer) {
    const auto length = ParseInteger(transfer.Header("Content-Length").value_or(""));
    return length >= 0 ? length : std::nullopt;
}

/// Readies `file` for the body that has begun to arrive. False when that is neither the rest nor the whole of a file
/// of `total` bytes.
bool Accept(const Transfer& get, Target& file, std::int64_t total) {
    if (get.Status() == 200) return ContentLength(get).value_or(total) == total && file.Open(std::ios::trunc);
    const std::string range = get.Header("Content-Range").value_or("");
    return get.Status() == 206 && range.starts_with(fmt::format("bytes {}-", file.Length())) &&
           (range.ends_with(fmt::format("/{}", total)) || range.ends_with("/*"));
}

/// Reports the progress short of the end, and returns when the file is complete or can get no further.
Routine FetchRest(const SignedClient& client, std::string url, Target& file, std::int64_t total,
                  SignedClient::Progress progress) {
    if (client.Pause) co_return;
    Transfer get({.url = url,
                  .range = fmt::format("bytes={}-{}", file.Length(), total),
                  .timeout = 1. * client.Timeout(),
                  .streamed = true});
    for (bool begun = false; !client.Pause;) {
        co_await NextFrame();
        const std::string bytes = get.TakeBody();
        if (bytes.empty() && get.IsDone()) break;
        if (!bytes.empty()) {
            if (!std::exchange(begun, true) && !Accept(get, file, total)) break;
            if (std::ssize(bytes) > total - file.Length() || !file.Append(bytes) || file.Length() == total) break;
        }
        if (begun && progress) progress(file.Length(), total);
    }
}

}  // namespace

void SignedClient::DownloadFile(const std::string& url, const fs::path& filePath, Progress callBack) {
    Host().StartRoutine(CorDownloadFile(url, filePath, std::move(callBack)));
}

Routine SignedClient::CorDownloadFile(std::string url, fs::path filePath, Progress callBack) {
    Target file(filePath);
    if (!file.IsClaimed()) co_return;

    Transfer head({.method = Transfer::Method::Head, .url = url, .timeout = 1. * Timeout()});
    co_await Until([&head] { return head.IsDone(); });
    const auto total = head.Error().empty() ? ContentLength(head) : std::nullopt;
    if (!total || !file.Open(std::ios::app)) co_return;

    if (file.Length() < *total) {
        Routine rest = FetchRest(*this, url, file, *total, callBack);
        co_await std::move(rest);
    }
    file.Close();  // First, since the callback may move the file or fetch it again.
    if (file.Length() >= *total && callBack) callBack(file.Length(), *total);
}

}  // namespace tessaline
