/*
 * Answers questions about the program and its machine, mostly from the current engine's Device,
 * with the real system as the fallback for the package folder, reachability and locale. The engine
 * is looked up at each call, so one must be current before these are used. Quitting is only a flag
 * kept with the engine: Quit raises it, and the code that runs the frames has to ask IsQuitting.
 */
#include "engine/platform/Application.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Log.h"
#include "engine/platform/Md5.h"

namespace tessaline {
namespace {

namespace fs = std::filesystem;

// Nothing sets this back to false, so a request to quit cannot be withdrawn.
struct QuitRequest {
    bool made = false;
};

Device& ThisDevice() {
    return Engine::Current().device;
}

utsname SystemNames() {
    // Zeroed first, so that a failed uname leaves empty names and not garbage.
    utsname names{};
    uname(&names);
    return names;
}

fs::path FindPackageFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    for (fs::path folder = program.parent_path();; folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets")) return folder;
        // The root is tested for assets before the search gives up. Without this check the loop
        // would never end, as the parent of / is / itself.
        if (!folder.has_relative_path())
            throw std::runtime_error("there is no assets folder above " + program.string());
    }
}

// Tells only that a running interface other than loopback has an IP address, not that any server
// can be reached.
bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An interface may be listed without an address, and then the pointer is null.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) &&
                (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

/// An opener takes anything else for a file name or an option.
bool BeginsWithScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    const auto inScheme = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    // The colon is tested first, so url[0] is not read from an empty string. "mailto:x" passes,
    // while ":x", "-a:b" and "dir/a:b" do not.
    return colon != std::string_view::npos && std::isalpha(static_cast<unsigned char>(url[0])) &&
           std::ranges::all_of(url.substr(0, colon), inScheme);
}

}  // namespace

std::string Application::Version() {
    return TESSALINE_VERSION;
}

bool Application::IsDevelopmentBuild() {
    return ThisDevice().developmentBuild;
}

const fs::path& Application::DataFolder() {
    return ThisDevice().dataFolder;
}

fs::path Application::UserDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return fs::path(value ? value : "");
    };
    // A variable that is unset, empty or relative gives a path that is not absolute, and the next
    // choice is tried.
    if (const fs::path data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / ProductName();
    if (const fs::path home = variable("HOME"); home.is_absolute()) return home / ".local" / "share" / ProductName();
    throw std::runtime_error(
        "there is no data folder, as neither XDG_DATA_HOME nor HOME is set; name one with --data-dir");
}

const fs::path& Application::PackageFolder() {
    if (!ThisDevice().packageFolder.empty()) return ThisDevice().packageFolder;
    // Searched for once, on first need. If the search throws, the static stays unset and the next
    // call searches again.
    static const fs::path nearest = FindPackageFolder();
    return nearest;
}

Platform Application::GetPlatform() {
    return ThisDevice().platform;
}

std::string Application::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Application::DeviceModel() {
    return fmt::format("PC {}", SystemNames().machine);
}

std::string Application::DeviceName() {
    return SystemNames().nodename;
}

std::string Application::GraphicsDeviceName() {
    return ThisDevice().graphicsName;
}

std::string Application::DeviceIdentifier() {
    // Changing any part, or their order, gives every machine a new identifier. When machine-id
    // cannot be read, only the host name tells machines apart.
    return Md5Hex(Identifier() + ReadFile("/etc/machine-id").value_or("") + SystemNames().nodename);
}

Reachability Application::GetReachability() {
    if (const auto told = ThisDevice().reachability) return *told;
    // The real machine is never reported as CarrierData; that answer can come only from the
    // Device.
    return HasNetworkInterface() ? Reachability::LocalArea : Reachability::None;
}

std::string Application::Locale() {
    return ThisDevice().locale.value_or(UserLanguageTag());
}

std::string Application::SystemLanguage() {
    return SystemLanguageName(Locale());
}

void Application::OpenUrl(const std::string& url) {
    if (!BeginsWithScheme(url)) return Log::Error("not an address: " + url);
    Log::Info("Open " + url);
    if (ThisDevice().openUrl) ThisDevice().openUrl(url);
}

void Application::Quit() {
    Engine::Local<QuitRequest>().made = true;
}

bool Application::IsQuitting() {
    return Engine::Local<QuitRequest>().made;
}

}  // namespace tessaline
