#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaline {

/// None unless `url` is a whole address, scheme and all.
std::optional<std::string> HostOf(const std::string& url);

/// Whether `host` is a name under .localhost. Those belong to the stand-in backend: see Device::standInAddress.
bool IsStandInHost(std::string_view host);

/// The address of a host's root, with its final slash: http for the stand-in's names, https for all others.
std::string RootOf(std::string_view host);

}  // namespace tessaline
