#pragma once

#include "engine/platform/Log.h"
#include "sdk/VrlSDK.h"

namespace tessaline::VorlanSDK {

/// The SDK's way into the engine's log. The first argument, its host component, plays no part.
struct Debugger {
    static void Log(const Handle<VrlSDK>&, std::string message) { tessaline::Log::Info(std::move(message)); }
    static void LogError(const Handle<VrlSDK>&, std::string message) { tessaline::Log::Error(std::move(message)); }
};

}  // namespace tessaline::VorlanSDK
