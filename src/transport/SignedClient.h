#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Coroutine.h"
#include "transport/Document.h"
#include "transport/ErrorCode.h"
#include "transport/Form.h"

namespace tessaline {

class ClientHost;

/// Signed requests with retries, reply caches and resumable downloads. The SDK's client and the game-server client
/// are both this, each with a key, a timeout and a host of its own.
///
/// Main thread only. Requests run as routines of the host, so they answer in a later frame and end if it is destroyed.
class SignedClient {
public:
    /// True with the reply, which is null if it failed its check; false with a failure document (see error_msg).
    using Callback = std::function<void(bool ok, const Document& reply)>;
    /// True with the body; false with what went wrong.
    using TextCallback = std::function<void(bool ok, const std::string& text)>;
    using Progress = std::function<void(std::int64_t received, std::int64_t total)>;

    virtual ~SignedClient() = default;

    /// Seconds that a request may take, and that pass before its failure is reported.
    virtual int Timeout() const = 0;

    // Signing

    static std::string md5(std::string_view str);
    static void DictionarySort(Form& dic);
    /// The signed query, to follow an endpoint. The keys in `filter` are signed but not sent.
    std::string Form_to_Http(Form form, const std::vector<std::string>& filter = {}) const;
    /// Null unless `result` is a JSON reply signed for `time`.
    Document CheckReply(std::string_view result, std::int64_t time, bool needUrlDecode = false) const;
    /// The Unix time in seconds.
    static std::int64_t GetCurTime();
    /// What a request sends as "time", and its reply is checked with.
    static std::int64_t RequestTime();
    /// The failure document: {"errorcode": code, "error": msg}.
    static Document error_msg(int code, std::string_view msg);

    // Requests. `form` is the POST's body, and is not signed.

    /// Sends up to 1 + `retry` times, until a reply arrives, and answers once.
    void Post(const std::string& url, std::int64_t time, int retry, const Form& form, Callback callback);
    /// The same, as a cached request unless `cachekey` is empty.
    void Post(const std::string& url, std::int64_t time, int retry, const Form& form, const std::string& cachekey,
              Callback callback);
    void Post(const std::string& url, std::int64_t time, const Form& form, Callback callback);
    /// Stores a reply with code 1, and hands over the stored one in place of any other. The time must be 0.
    void Post(const std::string& url, const Form& form, const std::string& cachekey, Callback callback);
    /// With no check of the reply.
    void Post(const std::string& url, const Form& form, TextCallback callback);
    Routine CorPost(std::string url, Form form, TextCallback callback);

    // Caches: replies signed for the time 0, each in the data folder under its key. A key that leads out of the folder
    // is refused with an error line.

    /// The cached reply's "updtime", or 0.
    int GetCacheTime(const std::string& cachekey) const;
    /// Null when there is none, or it fails its check.
    Document GetCacheData(const std::string& cachekey) const;
    void ClearCache(const std::string& key) const;
    bool SaveCache(const std::string& key, const Document& o) const;
    /// Without `needEncode`, `result` has to be signed already.
    bool SaveCache(const std::string& key, const std::string& result, bool needEncode = true) const;

    // Downloads

    /// Fetches what the file still lacks. `callBack` hears every frame once bytes arrive, and last with `received` at
    /// or past `total`. A download that fails, stalls or is paused ends in silence and keeps its bytes; one into a
    /// file that is being written is refused with an error line.
    void DownloadFile(const std::string& url, const std::filesystem::path& filePath, Progress callBack);
    Routine CorDownloadFile(std::string url, std::filesystem::path filePath, Progress callBack);

    /// Ends the running downloads.
    bool Pause = false;
    /// Holds new requests back until it is cleared.
    bool IsPauseRequest = false;

protected:
    /// A name from outside as a path in the data folder. None, with an error line, when it leads elsewhere.
    static std::optional<std::filesystem::path> InDataFolder(const std::string& name);

private:
    virtual std::string SigningKey() const = 0;
    virtual ClientHost& Host() = 0;
    virtual void OnDamagedCache(const std::string& /*cachekey*/) const {}

    Document StoreOrRecall(const std::string& url, const std::string& cachekey, const std::string& text) const;
};

}  // namespace tessaline
