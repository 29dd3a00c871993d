#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "standin/backend/LoopbackServer.h"

namespace tessaline::standin::backend {

/// The update bundles on offer.
std::vector<std::string_view> BundleNames();

/// "/files/sample.bin", or a bundle as "/uploadfiles/PACKAGE/NAME". Files are made when asked for and always come out
/// the same, so a download can be resumed after a restart.
std::optional<Download> FindFile(std::string_view path);

}  // namespace tessaline::standin::backend
