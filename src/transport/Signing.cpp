/*
 * Builds and verifies the MD5 signs of queries and replies. Signer and checker must join the same
 * bytes in the same order, so queries are sorted by key first and replies are checked as received,
 * before any decoding.
 */
#include "transport/Signing.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ranges>

#include "engine/platform/Md5.h"

namespace tessaline {
namespace {

constexpr std::string_view kSeparator = "|&&|";

std::string ReplySign(std::string_view body, std::int64_t time, std::string_view key) {
    return Md5Hex(fmt::format("{}{}{}", body, time, key));
}

}  // namespace

void SortByKey(Form& form) {
    std::ranges::stable_sort(form, {}, &FormField::key);
}

std::string SignedQuery(Form form, std::string_view key, const std::vector<std::string>& filter) {
    SortByKey(form);
    std::string values;
    for (const FormField& field : form) values += field.value;
    // Erased after the values are joined, so filtered ones still count. For b=2 and a=1 with the
    // key "k" the MD5 is of "12k", and "sign" goes last, outside the sort.
    std::erase_if(form, [&filter](const FormField& field) { return std::ranges::count(filter, field.key) > 0; });
    form.emplace_back("sign", Md5Hex(values.append(key)));
    return "&" + EncodeForm(form);
}

std::string SignedReply(std::string_view body, std::int64_t time, std::string_view key) {
    return fmt::format("{}{}{}", body, kSeparator, ReplySign(body, time, key));
}

Document ReadSignedReply(std::string_view text, std::int64_t time, std::string_view key, bool urlDecode) {
    // Found with find, which looks for the separator's first byte with memchr: a long reply is mostly a cloud save.
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start != std::string_view::npos;) {
        const std::size_t end = text.find(kSeparator, start);
        // Empty pieces are dropped, so a separator at either end changes nothing. After the last
        // separator, substr clamps the huge length to the rest.
        if (const std::string_view piece = text.substr(start, end - start); !piece.empty()) pieces.push_back(piece);
        start = end == std::string_view::npos ? end : end + kSeparator.size();
    }
    if (pieces.size() != 2 || pieces[1] != ReplySign(pieces[0], time, key)) return nullptr;

    Document body = urlDecode ? ParseDocument(UrlDecode(pieces[0])) : ParseDocument(pieces[0]);
    // Wrapped so that callers can look members up by name in either case; a bare number or string
    // gives null.
    if (body.is_array()) return {{"list", std::move(body)}};
    return body.is_object() ? body : Document();
}

}  // namespace tessaline
