/*
 * Gives endpoints checked access to a request's fields, turning a failed lookup or parse into an
 * HttpError with status 400, and builds the two basic reply shapes.
 */
#include "standin/backend/Call.h"

#include <charconv>

#include "standin/backend/LoopbackServer.h"

namespace tessaline::standin::backend {
namespace {

const std::string& Require(const WebRequest::Fields& fields, const std::string& name) {
    const auto field = fields.find(name);
    if (field == fields.end()) throw HttpError(400, "Missing field: " + name);
    return field->second;
}

}  // namespace

const std::string& Call::Text(const std::string& name) const {
    return Require(fields, name);
}

std::int64_t Call::Number(const std::string& name) const {
    const std::string& text = Text(name);
    const char* end = text.data() + text.size();
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Both tests are needed: "12x" parses as 12 but stops before the end, while an empty text or a
    // number beyond 64 bits sets the error.
    if (error != std::errc() || stop != end) throw HttpError(400, "Not a number: " + name);
    return number;
}

const std::string& Call::BodyText(const std::string& name) const {
    return Require(body, name);
}

Json Success(Json entries) {
    // Set last, so it replaces any code among the entries.
    entries["code"] = 1;
    return entries;
}

Json Refusal(int code) {
    return {{"code", code}};
}

}  // namespace tessaline::standin::backend
