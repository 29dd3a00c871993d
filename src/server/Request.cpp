/*
 * Sends requests and turns what comes back into one call of the caller's callback, or none. Send
 * adds the time, refuses repeated keys and posts the request; once a reply arrives, the Reader
 * decides the answer. Strict and ExplainingEmpty build such readers, and Success and Failure build
 * answers.
 */
#include "server/Request.h"

#include "engine/platform/Application.h"

namespace tessaline::VorlanFW {
namespace {

void RefuseRepeatedKeys(Form fields) {
    // Sorting puts equal keys side by side, where adjacent_find can see them. The form is a copy,
    // so the request's own fields keep their order.
    Network::DictionarySort(fields);
    const auto repeated = std::ranges::adjacent_find(fields, {}, &FormField::key);
    if (repeated != fields.end()) throw std::invalid_argument("the field \"" + repeated->key + "\" is given twice");
}

std::optional<Answer> ReadOrFail(const Reader& read, const Document& reply, const char* unreadable) {
    try {
        return read(reply);
    } catch (const BadReply&) {
        return Failure(ErrorCode::Fail, unreadable);
    }
}

}  // namespace

void Send(Network& network, Request request, Reader read, Network::Callback callback) {
    // A cached request carries time 0, so that this field does not differ from one call to the
    // next.
    const std::int64_t time = request.cacheKey ? 0 : Network::RequestTime();
    request.fields.emplace_back("time", time);
    // Checked after "time" is added, so a caller that passes its own "time" is refused too.
    RefuseRepeatedKeys(request.fields);

    // Both messages are captured as pointers, so their text must live until the reply; string
    // literals do.
    const auto respond = [read = std::move(read), callback = std::move(callback), noNetwork = request.noNetwork,
                          unreadable = request.unreadable](bool arrived, const Document& reply) {
        const std::optional<Answer> answer = arrived     ? ReadOrFail(read, reply, unreadable)
                                             : noNetwork ? Failure(ErrorCode::NoNetwork, noNetwork)
                                                         : Answer{false, reply};
        if (answer && callback) callback(answer->ok, answer->reply);
    };
    network.Post(request.endpoint + network.Form_to_Http(request.fields, request.filter), time, request.retries,
                 request.body, request.cacheKey.value_or(""), respond);
}

Answer Success(Document reply) {
    return {true, std::move(reply)};
}

Answer Failure(int errorCode, std::string_view message) {
    return {false, Network::error_msg(errorCode, message)};
}

Reader Strict(std::vector<Refusal> refusals, Reader read) {
    return [refusals = std::move(refusals), read = std::move(read)](Document reply) -> std::optional<Answer> {
        // With a single refusal for -2, code 1 goes to `read`, -2 becomes its failure and -3 gives
        // no answer.
        const int code = CodeOf(reply);
        if (code == 1) return read(std::move(reply));
        const auto refusal = std::ranges::find(refusals, code, &Refusal::code);
        if (refusal == refusals.end()) return std::nullopt;
        return Failure(refusal->errorCode, refusal->message);
    };
}

Reader ExplainingEmpty(const char* member, const char* text) {
    return [=](Document reply) {
        if (CodeOf(reply) == -1) reply[member] = text;
        return Success(std::move(reply));
    };
}

Form Joined(Form first, const Form& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

int PlatformNumber() {
    // The enumerator's number is what goes out, so renumbering Platform changes the field.
    return static_cast<int>(Application::GetPlatform());
}

std::string PlatformName() {
    switch (Application::GetPlatform()) {
        case Platform::Android: return "Android";
        case Platform::IPhone: return "IPhone";
        default: return "Linux";
    }
}

}  // namespace tessaline::VorlanFW
