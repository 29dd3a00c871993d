/*
 * Resets the SDK's static state before anything new is attached, then hooks the SDK host's
 * creation to the end of the first scene's loading.
 */
#include "sdk/Install.h"

#include "engine/Engine.h"
#include "sdk/Http.h"
#include "sdk/VorlanApp.h"
#include "sdk/VorlanSettings.h"
#include "sdk/VrlSDKInfo.h"
#include "transport/HeldSecrets.h"

namespace tessaline {

void InstallSdk(Engine& engine) {
    VorlanSDK::VorlanApp::Reset();
    VorlanSDK::VorlanSettings::Reset();
    VorlanSDK::VrlSDKInfo::Reset();
    VorlanSDK::GetSDKinfo::Reset();
    // The settings are looked up when the function is called.
    HoldSecrets([] { return Fields::Of(VorlanSDK::VorlanSettings::Instance()).Secrets(); });
    engine.afterFirstScene.Add(VorlanSDK::Http::onAfterSceneLoad);
}

}  // namespace tessaline
