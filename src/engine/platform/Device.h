#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Geometry.h"

namespace tessaline {

#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif

/// The servers know the platforms by these numbers.
enum class Platform { Linux = 1, IPhone = 2, Android = 11 };

enum class Reachability { None, CarrierData, LocalArea };

/// What a run is told about the world. Whatever is left unset is asked of the real machine.
struct Device {
    /// The persistent data folder.
    std::filesystem::path dataFolder;
    /// The folder that holds assets/. By default the nearest such folder above the program.
    std::filesystem::path packageFolder;
    /// Searched for resources before the package's own.
    std::filesystem::path extraAssets;

    Platform platform = Platform::Linux;
    /// Switches on the aids that players do not see.
    bool developmentBuild = kDebugBuild;
    /// At the start, in pixels.
    Vec2i screenSize{540, 960};
    /// 0 when unknown.
    float dotsPerInch = 0;
    std::string graphicsName = "software";

    std::optional<std::uint64_t> seed;
    /// When set, the wall clock starts here and moves only with the frames.
    std::optional<std::chrono::system_clock::time_point> virtualClock;
    /// While this says None, no web request leaves.
    std::optional<Reachability> reachability;
    /// A language tag such as "zh-CN".
    std::optional<std::string> locale;
    /// "HOST:PORT", where requests to names under .localhost go. They fail while it is empty.
    std::string standInAddress;
    /// Addresses are only logged when this is unset.
    std::function<void(const std::string& url)> openUrl;
};

}  // namespace tessaline
