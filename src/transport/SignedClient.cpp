/*
 * Sends POST requests as routines of the host and turns what comes back into documents. The Post
 * overloads narrow down: the retrying one picks the checked or the cached one, both wrap their
 * callback with Reading, and the plain one starts CorPost. The answer climbs back the same way,
 * through CheckReply or StoreOrRecall, to the retry step and the caller. The signing is left to
 * the functions of Signing, with the key that the subclass gives.
 */
#include "transport/SignedClient.h"

#include <re2/re2.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Md5.h"
#include "engine/platform/Time.h"
#include "engine/web/Transfer.h"
#include "transport/ClientHost.h"
#include "transport/HeldSecrets.h"
#include "transport/Signing.h"

namespace tessaline {
namespace {

/// Passes on what `read` makes of a body, or the failure document of a request that got none.
SignedClient::TextCallback Reading(std::function<Document(const std::string&)> read, SignedClient::Callback callback) {
    return [read = std::move(read), callback = std::move(callback)](bool ok, const std::string& text) {
        const Document reply = ok ? read(text) : SignedClient::error_msg(ErrorCode::NoNetwork, text);
        if (callback) callback(ok, reply);
    };
}

/// The sign goes too: a password could be guessed against it.
std::string WithoutSecrets(std::string url) {
    // Matches whole parameter names after "?" or "&" and blanks up to the next "&":
    // "?token=ab&x=1" becomes "?token=***&x=1".
    RE2::GlobalReplace(&url, RE2("([?&](?:pass|\\w*pwd|secret|token|sign)=)[^&]*"), "\\1***");
    return url;
}

}  // namespace

std::string SignedClient::md5(std::string_view str) {
    return Md5Hex(str);
}

void SignedClient::DictionarySort(Form& dic) {
    SortByKey(dic);
}

std::string SignedClient::Form_to_Http(Form form, const std::vector<std::string>& filter) const {
    return SignedQuery(std::move(form), SigningKey(), filter);
}

Document SignedClient::CheckReply(std::string_view result, std::int64_t time, bool needUrlDecode) const {
    return ReadSignedReply(result, time, SigningKey(), needUrlDecode);
}

std::int64_t SignedClient::GetCurTime() {
    return Time::UnixSeconds();
}

std::int64_t SignedClient::RequestTime() {
    return GetCurTime() + RequestTimeOffset;
}

Document SignedClient::error_msg(int code, std::string_view msg) {
    return {{"errorcode", code}, {"error", msg}};
}

void SignedClient::Post(const std::string& url, std::int64_t time, int retry, const Form& form, Callback callback) {
    Post(url, time, retry, form, "", std::move(callback));
}

void SignedClient::Post(const std::string& url, std::int64_t time, int retry, const Form& form,
                        const std::string& cachekey, Callback callback) {
    // Captures by copy, since the answer comes in a later frame. A reply that fails its check
    // still counts as arrived, so it is not requested again. With a retry of 2, the failures see
    // 2, 1 and 0, and the third is reported.
    Callback answerOrRetry = [=, this](bool ok, const Document& reply) {
        if (!ok && retry > 0) return Post(url, time, retry - 1, form, cachekey, callback);
        if (callback) callback(ok, reply);
    };
    if (cachekey.empty()) return Post(url, time, form, std::move(answerOrRetry));
    Post(url, form, cachekey, std::move(answerOrRetry));
}

void SignedClient::Post(const std::string& url, std::int64_t time, const Form& form, Callback callback) {
    Post(url, form,
         Reading([=, this](const std::string& text) { return CheckReply(text, time); }, std::move(callback)));
}

void SignedClient::Post(const std::string& url, const Form& form, const std::string& cachekey, Callback callback) {
    const auto read = [=, this](const std::string& text) { return StoreOrRecall(url, cachekey, text); };
    Post(url, form, Reading(read, std::move(callback)));
}

Document SignedClient::StoreOrRecall(const std::string& url, const std::string& cachekey,
                                     const std::string& text) const {
    // Time 0 lets the stored text pass the same check in a later run, when a request's own time
    // would be gone.
    Document reply = CheckReply(text, 0, true);
    if (reply.is_null()) Log::Error("请求结果异常: " + WithoutHeldSecrets(WithoutSecrets(url)));
    if (FindInt(reply, "code") == 1) {
        // Stored as it arrived, since its sign covers the still encoded body.
        SaveCache(cachekey, text, false);
        return reply;
    }
    Document cached = GetCacheData(cachekey);
    return cached.is_null() ? reply : cached;
}

void SignedClient::Post(const std::string& url, const Form& form, TextCallback callback) {
    Host().StartRoutine(CorPost(url, form, std::move(callback)));
}

// The arguments are taken by value, as the routine outlives the call that made it and a reference
// could dangle.
Routine SignedClient::CorPost(std::string url, Form form, TextCallback callback) {
    if (IsPauseRequest) co_await Until([this] { return !IsPauseRequest; });

    Transfer post({.method = Transfer::Method::Post, .url = url, .form = EncodeForm(form), .timeout = 1. * Timeout()});
    co_await Until([&post] { return post.IsDone(); });
    const bool ok = post.Error().empty();
    // This wait spaces out the retries, and it applies to the last failure too.
    if (!ok) co_await Seconds(Timeout());
    if (callback) callback(ok, ok ? post.TakeBody() : post.Error());
}

}  // namespace tessaline
