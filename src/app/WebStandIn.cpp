#include "app/WebStandIn.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/web/Hosts.h"
#include "sdk/Config.h"
#include "server/VrlFWSettings.h"
#include "transport/ReservedFiles.h"

namespace tessaline {
namespace {

// In a window, slow enough that a person can pause a download.
constexpr std::size_t kDownloadBytesPerSecond = 2 << 20;
/// The backend's, in the data folder.
constexpr const char* kFolder = "stand-in";

bool SettingsNameAStandIn() {
    const auto& settings = VorlanFW::VrlFWSettings::Instance();
    return IsStandInHost("." + settings.正式服服务器域名) || IsStandInHost(settings.SdkHost) ||
           IsStandInHost(HostOf(VorlanSDK::Config::serverUrl()).value_or(""));
}

}  // namespace

void WebStandIn::Start(Engine& engine) {
    // Reserved even when another program's backend keeps its database here, or none does this time.
    ReserveFile(engine.device.dataFolder / kFolder);
    if (!external_ && !SettingsNameAStandIn()) return;
    Device& device = engine.device;
    try {
        device.standInAddress =
            external_ ? fmt::format("{}:{}", external_->host, external_->port) : StartBackend(engine);
        if (!device.reachability) device.reachability = Reachability::LocalArea;
    } catch (const std::exception& error) {
        Log::Error(std::string("The stand-in backend did not start: ") + error.what());
    }
}

std::string WebStandIn::StartBackend(Engine& engine) {
    const auto& settings = VorlanFW::VrlFWSettings::Instance();
    options.folder = engine.device.dataFolder / kFolder;
    options.sdkKey = VorlanSDK::Config::Key();
    options.serverKey = settings.Key;
    options.serverName = settings.正式服服务器名称;
    options.domain = settings.正式服服务器域名;
    if (engine.device.virtualClock) {
        engine.onAwaitWork.Add([this] { now_ = Time::UnixSeconds(); });
        options.clock = [this] { return now_.load(); };
    } else {
        options.downloadBytesPerSecond = kDownloadBytesPerSecond;
    }
    return fmt::format("127.0.0.1:{}", backend_.emplace(options).Port());
}

}  // namespace tessaline

/// In the app, so that every program that can start the backend carries it, the window as well as the tests. The
/// system's libraries are not built with ThreadSanitizer, which therefore misses two guards inside them. One is the
/// guard of the HTTP library's static tables: a worker that finds a table already made reads it with no call that the
/// sanitizer sees, and so seems to race the worker that made it. The other is the C library's lock on the time zone,
/// which libzip asks for. Our own code, handlers included, is still checked.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer asks for it by this name.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n"
           "race:libzip.so\n";
}
