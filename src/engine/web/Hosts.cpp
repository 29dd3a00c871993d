/*
 * Reads the host out of an address with curl's URL parser, and picks the scheme for a host's root.
 */
#include "engine/web/Hosts.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

#include "engine/platform/Utf8.h"

namespace tessaline {

std::optional<std::string> HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) || curl_url_get(parts.get(), CURLUPART_HOST, &host, 0))
        return std::nullopt;
    // The result copies the host before the temporary frees curl's string.
    return std::unique_ptr<char, void (*)(void*)>(host, curl_free).get();
}

bool IsStandInHost(std::string_view host) {
    // Needs the dot: "api.LOCALHOST" matches, plain "localhost" does not.
    return LowerAscii(host).ends_with(".localhost");
}

std::string RootOf(std::string_view host) {
    return fmt::format("{}://{}/", IsStandInHost(host) ? "http" : "https", host);
}

}  // namespace tessaline
