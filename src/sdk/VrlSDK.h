#pragma once

#include "sdk/VorlanApp.h"
#include "transport/ClientHost.h"

namespace tessaline::VorlanSDK {

/// The host of the SDK's web client.
class VrlSDK : public ClientHost {
protected:
    void OnSecond() override { ++VorlanApp::cursertime; }
};

}  // namespace tessaline::VorlanSDK
