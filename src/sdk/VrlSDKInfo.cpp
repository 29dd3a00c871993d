#include "sdk/VrlSDKInfo.h"

namespace tessaline::VorlanSDK {

void VrlSDKInfo::Reset() {
    adid = adgroup = "";
    network = "organic";
    isInited = isJFC = false;
    isZrl = true;
}

void GetSDKinfo::Reset() {
    adid = useName = passWord = chanel = "";
    isZrl = false;
}

std::string ChannelName(std::string network) {
    std::erase(network, ' ');
    for (char& c : network)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return network;
}

}  // namespace tessaline::VorlanSDK
