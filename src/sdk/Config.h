#pragma once

#include <string>

#include "sdk/VorlanSettings.h"

namespace tessaline::VorlanSDK {

/// Where the SDK's web services are and how they are signed, read from the settings at every use.
struct Config {
    static std::string Key() { return VorlanSettings::AndAdjustToken(); }
    static std::string serverUrl() { return VorlanSettings::Instance().正式服地址; }
};

}  // namespace tessaline::VorlanSDK
