#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "transport/Document.h"
#include "transport/Form.h"

// A request is signed with the MD5 of its values and the key. A reply reads body|&&|sign, and is signed with the MD5
// of its body, the request's time and the key.

namespace tessaline {

/// Added to the Unix time in every request. The servers have to agree.
inline constexpr std::int64_t RequestTimeOffset = 0;

/// By key, in byte order: unlike a language's order, that is the same on every device.
void SortByKey(Form& form);

/// "&a=1&b=2&sign=…". The keys in `filter` are signed but left out.
std::string SignedQuery(Form form, std::string_view key, const std::vector<std::string>& filter = {});

std::string SignedReply(std::string_view body, std::int64_t time, std::string_view key);

/// The reply's object; an array comes as the member "list" of one. Null when the sign is wrong or the body is neither.
Document ReadSignedReply(std::string_view text, std::int64_t time, std::string_view key, bool urlDecode);

}  // namespace tessaline
