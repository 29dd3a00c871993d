#include "engine/web/Transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Time.h"
#include "engine/platform/Utf8.h"
#include "engine/scene/Wakeup.h"
#include "engine/web/Hosts.h"

namespace tessaline {
namespace {

constexpr std::size_t kLargestBody = 32 << 20;
constexpr std::size_t kFrameShare = 1 << 20;
// Small enough that a script has time to pause a download.
constexpr std::size_t kVirtualFrameShare = 64 << 10;
// Real seconds that virtual time stands still for one reply.
constexpr double kPatience = 3;
// However many requests pile up on a silent server, there must be file descriptors left for saving the game.
constexpr long kMostConnections = 64;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using TextList = Owned<curl_slist, curl_slist_free_all>;

void Append(TextList& list, const std::string& text) {
    list.reset(curl_slist_append(list.release(), text.c_str()));
}

}  // namespace

/// A request and what has come of it so far.
class Transfer::Exchange {
public:
    explicit Exchange(Request asked) : request(std::move(asked)) { RenewDeadline(); }

    /// Sets `easy` up. Returns why the request cannot be sent, or nothing.
    std::string Prepare() {
        const Device& device = Engine::Current().device;
        const auto host = HostOf(request.url);
        if (!host) return "Malformed address";
        if (device.reachability == Reachability::None) return "The device is offline";
        if (IsStandInHost(*host) && device.standInAddress.empty()) return "No stand-in backend is running";

        easy.reset(curl_easy_init());
        if (!easy) return "Cannot start the request";
        SetPolicy();
        SetRequest();
        if (IsStandInHost(*host)) {
            Append(route_, "::" + device.standInAddress);
            Set(CURLOPT_CONNECT_TO, route_.get());
            Set(CURLOPT_PROXY, "");
        }
        return "";
    }

    void ResumeIfThereIsRoom() {
        if (paused_ && !done && !IsFull()) {
            paused_ = false;
            curl_easy_pause(easy.get(), CURLPAUSE_CONT);
        }
    }

    std::string TakeBody() {
        if (!request.streamed || body_.empty()) return std::exchange(body_, {});
        std::string piece = body_.substr(0, share_);
        body_.erase(0, share_);
        RenewDeadline();
        return piece;
    }

    int Status() const {
        long status = 0;
        if (easy) curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    std::string Explain(CURLcode result) const {
        if (result == CURLE_HTTP_RETURNED_ERROR) return fmt::format("HTTP {}", Status());
        return result == CURLE_OK ? "" : curl_easy_strerror(result);
    }

    bool IsFull() const { return request.streamed && body_.size() >= share_; }
    bool IsOverdue() const { return Time::Unscaled() >= deadline_ && !(request.streamed && !body_.empty()); }

    const Request request;
    bool done = false;
    /// It has outlasted the patience once, and is not waited for again.
    bool slow = false;
    std::string error;

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void SetPolicy() {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, LowerAscii(request.url).starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Or cancelling would wait for a name that is still being looked up.
        Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});  // Later versions go on buffering while paused.
    }

    void SetRequest() {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (request.method == Method::Head) Set(CURLOPT_NOBODY, 1L);
        if (request.method == Method::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.form.size()));
            Set(CURLOPT_POSTFIELDS, request.form.data());
        }
        Append(headers_, "Expect:");
        if (!request.range.empty()) Append(headers_, "Range: " + request.range);
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* exchange) {
        Exchange& self = *static_cast<Exchange*>(exchange);
        self.paused_ = self.IsFull();
        if (self.paused_) return CURL_WRITEFUNC_PAUSE;
        if (self.body_.size() + count > kLargestBody) return CURL_WRITEFUNC_ERROR;
        self.body_.append(bytes, count);
        return count;
    }

    void RenewDeadline() { deadline_ = Time::Unscaled() + request.timeout - kTimeTolerance; }

    const std::size_t share_ = Engine::Current().device.virtualClock ? kVirtualFrameShare : kFrameShare;
    TextList headers_, route_;
    std::string body_;
    double deadline_ = 0;
    bool paused_ = false;

public:
    /// None until the request is sent. Last, as it refers to the members above.
    Owned<CURL, curl_easy_cleanup> easy;
};

/// Moves the run's exchanges along. The library is not touched until there is something to send.
class Transfer::Pump {
public:
    Pump() {
        // Nothing is sent until the first frame is out, so that the first picture does not wait for the library.
        Engine::Current().onFrameStart.Add([this] {
            if (!exchanges_.empty() && Time::Frame() > 1) Step();
        });
        // Pumped a frame at a time, so the loop stays awake while anything is under way; one that is over may be kept a
        // while by its owner, but needs no frame.
        Engine::Current().AddDueCheck([this] {
            return std::ranges::any_of(exchanges_, [](const Exchange* exchange) { return !exchange->done; })
                       ? 0
                       : kNeverDue;
        });
        Engine::Current().onAwaitWork.Add([this] {
            if (Time::Frame() == 0) return;
            // One after another, so that the server too sees them in the same order on every run.
            for (Exchange* exchange : exchanges_) Await(*exchange);
        });
    }

    void Add(Exchange& exchange) { exchanges_.push_back(&exchange); }

    void Remove(Exchange& exchange) {
        Finish(exchange, "Cancelled");
        std::erase(exchanges_, &exchange);
    }

private:
    void Step() {
        for (Exchange* exchange : exchanges_) Advance(*exchange);
        Perform();
        for (Exchange* exchange : exchanges_)
            if (exchange->IsOverdue()) Finish(*exchange, "Request timeout");
    }

    void Await(Exchange& exchange) {
        using Clock = std::chrono::steady_clock;
        const auto giveUp = Clock::now() + std::chrono::duration<double>(std::min(kPatience, exchange.request.timeout));
        Advance(exchange);
        while (true) {
            Perform();
            if (exchange.done || exchange.slow || exchange.IsFull()) return;
            curl_multi_poll(multi_.get(), nullptr, 0, 50, nullptr);
            exchange.slow = Clock::now() >= giveUp;
        }
    }

    void Advance(Exchange& exchange) {
        if (exchange.done || exchange.easy) return exchange.ResumeIfThereIsRoom();
        if (!multi_) Open();
        if (std::string refusal = exchange.Prepare(); !refusal.empty()) return Finish(exchange, std::move(refusal));
        if (const CURLMcode result = curl_multi_add_handle(multi_.get(), exchange.easy.get()))
            Finish(exchange, curl_multi_strerror(result));
    }

    void Open() {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_multi_init());
        curl_multi_setopt(multi_.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, kMostConnections);
    }

    void Perform() {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            const auto handleOf = [](const Exchange* exchange) { return exchange->easy.get(); };
            Exchange& exchange = **std::ranges::find(exchanges_, message->easy_handle, handleOf);
            Finish(exchange, exchange.Explain(message->data.result));
        }
    }

    void Finish(Exchange& exchange, std::string error) {
        if (std::exchange(exchange.done, true)) return;
        exchange.error = std::move(error);
        if (exchange.easy) curl_multi_remove_handle(multi_.get(), exchange.easy.get());
    }

    Owned<CURLM, curl_multi_cleanup> multi_;
    std::vector<Exchange*> exchanges_;
};

Transfer::Transfer(Request request) : exchange_(std::make_unique<Exchange>(std::move(request))) {
    Engine::Local<Pump>().Add(*exchange_);
}

Transfer::~Transfer() {
    Engine::Local<Pump>().Remove(*exchange_);
}

bool Transfer::IsDone() const {
    return exchange_->done;
}

const std::string& Transfer::Error() const {
    return exchange_->error;
}

int Transfer::Status() const {
    return exchange_->Status();
}

std::optional<std::string> Transfer::Header(const char* name) const {
    curl_header* header = nullptr;
    if (curl_easy_header(exchange_->easy.get(), name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return std::nullopt;
    return header->value;
}

std::string Transfer::TakeBody() {
    return exchange_->TakeBody();
}

}  // namespace tessaline
