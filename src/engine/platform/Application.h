#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/Device.h"

namespace tessaline {

/// What the program may know of itself and of the device it runs on.
class Application {
public:
    static std::string Identifier() { return "com.and.tessaline"; }
    static std::string ProductName() { return "Tessaline"; }
    static std::string Version();
    static bool IsDevelopmentBuild();

    /// The persistent data folder.
    static const std::filesystem::path& DataFolder();
    /// Where the user's data folder is by default: under $XDG_DATA_HOME, else under ~/.local/share. Makes nothing.
    /// Throws std::runtime_error when neither says where.
    static std::filesystem::path UserDataFolder();
    /// The installed package: the folder that holds assets/.
    static const std::filesystem::path& PackageFolder();

    static Platform GetPlatform();
    static std::string OperatingSystem();
    static std::string DeviceModel();
    static std::string DeviceName();
    static std::string GraphicsDeviceName();
    /// The same on every run on one machine, and meaningless to other programs.
    static std::string DeviceIdentifier();
    static Reachability GetReachability();
    /// The user's language tag, such as "zh-CN".
    static std::string Locale();
    /// The user's language in English, such as "ChineseSimplified"; "Unknown" for one that the game has no texts in.
    static std::string SystemLanguage();

    /// Hands the address to the platform's opener.
    static void OpenUrl(const std::string& url);

    /// Ends the program after this frame.
    static void Quit();
    static bool IsQuitting();
};

}  // namespace tessaline
