#pragma once

#include <memory>

#include "sdk/VrlSDK.h"
#include "transport/SignedClient.h"

namespace tessaline::VorlanSDK {

/// The client behind the SDK's web services. Its key and its timeout come from VorlanSettings.
class Http final : public SignedClient {
public:
    /// This run's client.
    static Http& instance();
    static void onAfterSceneLoad() { GetVrlSDK(); }
    /// The host, made if it is missing.
    static VrlSDK& GetVrlSDK() { return ClientHost::Ensure(_vrlsdk, "VrlSDK"); }
    /// A new host component that is on no object.
    static std::unique_ptr<VrlSDK> FW() { return std::make_unique<VrlSDK>(); }

    int Timeout() const override;

private:
    std::string SigningKey() const override;
    ClientHost& Host() override { return GetVrlSDK(); }

    static inline Handle<VrlSDK> _vrlsdk;
};

}  // namespace tessaline::VorlanSDK
