#pragma once

#include <string>

#include "sdk/VorlanSettings.h"

namespace tessaline::VorlanSDK {

/// Where the SDK's web services are and how they are signed, read from the settings at every use.
struct Config {
    static std::string Key() { return VorlanSettings::AndAdjustToken(); }
    static std::string serverUrl() { return VorlanSettings::Instance().正式服地址; }

    static std::string getdate() { return serverUrl() + "api/cfgdate.php?"; }
    static std::string uploadpm() { return serverUrl() + "api/cfgpm.php?act=uploadpm3"; }
    static std::string getpm() { return serverUrl() + "api/cfgpm.php?act=getpm2"; }
    static std::string getpmhist() { return serverUrl() + "api/cfgpm.php?act=getpmhist2"; }
    static std::string feedback() { return serverUrl() + "api/cfgfeedback.php?act=feedback"; }
    static std::string log() { return serverUrl() + "api/cfgkvap.php?act=log"; }
    static std::string uploadlog() { return serverUrl() + "api/cfgkvap.php?act=uploadlog"; }
    static std::string setnickname() { return serverUrl() + "nickname.php?act=setnickname"; }
};

}  // namespace tessaline::VorlanSDK
