/*
 * Puts the attribution statics back to their starting values and evens out network names, so that
 * "My Network" becomes "mynetwork".
 */
#include "sdk/VrlSDKInfo.h"

#include "engine/platform/Utf8.h"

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
    return LowerAscii(network);
}

}  // namespace tessaline::VorlanSDK
