#pragma once

#include <fmt/core.h>

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

namespace tessaline {

class Component;
namespace VorlanFW {
class Network;
}

template <class T>
concept DebugSource = std::same_as<T, VorlanFW::Network> || std::derived_from<T, Component>;

/// Log lines that exist only in debug builds. `message` is anything that can be formatted.
class Debugger {
public:
    using Where = std::source_location;

    static void Log(const DebugSource auto& /*obj*/, const auto& message, Where where = Where::current()) {
        if constexpr (kDebugBuild) tessaline::Log::Info(fmt::format("{}", message), where);
    }
    static void LogError(const DebugSource auto& /*obj*/, const auto& message, Where where = Where::current()) {
        if constexpr (kDebugBuild) tessaline::Log::Error(fmt::format("{}", message), where);
    }
};

}  // namespace tessaline
