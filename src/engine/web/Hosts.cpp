#include "engine/web/Hosts.h"

#include <fmt/core.h>

#include "engine/platform/Utf8.h"

namespace tessaline {

bool IsStandInHost(std::string_view host) {
    return LowerAscii(host).ends_with(".localhost");
}

std::string RootOf(std::string_view host) {
    return fmt::format("{}://{}/", IsStandInHost(host) ? "http" : "https", host);
}

}  // namespace tessaline
