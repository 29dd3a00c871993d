#include "sdk/Install.h"

#include "sdk/VorlanApp.h"
#include "sdk/VorlanSettings.h"
#include "sdk/VrlSDKInfo.h"

namespace tessaline {

void InstallSdk(Engine&) {
    VorlanSDK::VorlanApp::Reset();
    VorlanSDK::VorlanSettings::Reset();
    VorlanSDK::VrlSDKInfo::Reset();
    VorlanSDK::GetSDKinfo::Reset();
}

}  // namespace tessaline
