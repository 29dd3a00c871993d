#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Fields.h"

// A cloud save as it travels: the JSON {"gamedata_data": record}, gzip-compressed, in Base64.

namespace tessaline::VorlanFW {

/// Of the JSON. A few kilobytes of gzip can unpack to any size.
inline constexpr std::size_t kLargestPayload = 16 << 20;

/// Throws std::length_error for a record too large to be unpacked again.
std::string PackPayload(const Fields& record);

/// False unless `payload` holds a whole record of that type; `record` may be half-filled then.
[[nodiscard]] bool UnpackPayload(std::string_view payload, const Fields& record);

}  // namespace tessaline::VorlanFW
