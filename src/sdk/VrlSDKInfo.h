#pragma once

#include <string>

namespace tessaline::VorlanSDK {

/// The install's attribution, from the SDK's latest start-up answer. Written on the SDK's thread.
struct VrlSDKInfo {
    static void Reset();

    static inline bool isInited = false;
    static inline std::string adid;
    static inline std::string adgroup;
    /// As ChannelName gives it.
    static inline std::string network = "organic";
    /// Whether the install is organic.
    static inline bool isZrl = true;
    /// Whether it came from an offer-wall network.
    static inline bool isJFC = false;
};

/// What the screen manager keeps of the start-up answer. Written on the SDK's thread.
struct GetSDKinfo {
    static void Reset();

    static inline std::string adid, useName, passWord, chanel;
    static inline bool isZrl = false;
};

/// A network's name without its spaces and in lower case.
std::string ChannelName(std::string network);

}  // namespace tessaline::VorlanSDK
