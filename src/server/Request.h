#pragma once

#include "server/Network.h"

// What the operations of Network are made of.

namespace tessaline::VorlanFW {

inline constexpr const char* kUnstable = "您的网络不稳定";
inline constexpr const char* kDisconnected = "您的网络不稳定，与服务器断开连接";
inline constexpr const char* kUnreadable = "服务器返回的数据异常";
/// The "sdk" field.
inline constexpr const char* kSdkNumber = "2";

struct Request {
    std::string endpoint;
    int retries;
    /// Signed, together with "time".
    Form fields;
    /// Not signed.
    Form body;
    /// The keys of `fields` that are signed but kept out of the address.
    std::vector<std::string> filter;
    /// Makes it a cached request.
    std::optional<std::string> cacheKey;
    /// The message for a request that got no reply; the transport's own by default.
    const char* noNetwork = nullptr;
    /// The message for a reply that cannot be read.
    const char* unreadable = kUnreadable;
};

struct Answer {
    bool ok;
    Document reply;
};

/// Turns a reply, which is null if it failed its check, into the caller's answer or into none. For a reply that it
/// cannot use it throws BadReply, before it has changed anything.
using Reader = std::function<std::optional<Answer>(Document reply)>;

/// Throws std::invalid_argument when two fields have one key.
void Send(Network& network, Request request, Reader read, Network::Callback callback);

Answer Success(Document reply);
Answer Failure(int errorCode, std::string_view message);

/// A code with which the server refuses, and the failure that it becomes.
struct Refusal {
    int code;
    int errorCode;
    const char* message;
};

/// Hands a reply with code 1 to `read`, fails for the refusals, and leaves any other code unanswered.
Reader Strict(std::vector<Refusal> refusals, Reader read = Success);
/// Succeeds for every code, after giving a reply with code -1 this member.
Reader ExplainingEmpty(const char* member, const char* text);

Form Joined(Form first, const Form& second);
/// The "pid" field.
int PlatformNumber();
std::string PlatformName();

}  // namespace tessaline::VorlanFW
