#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace tessaline {

/// Opens the main screen, and keeps the two gates through which screens show ads. The screen manager starts up first,
/// wherever either stands in the scene, so that the player model is loaded before the main screen reads it.
///
/// A gate takes the placement keys for the ready check and for the ad itself. `action` may be none; it runs on the main
/// thread, once for each answer of the SDK, by when the caller may be gone. With no-ads it runs at once.
class GameManager : public Component {
public:
    static Handle<GameManager> Instance();

    /// Runs `action` after an interstitial ad. With no ad ready it runs at once, or offline waits for the network.
    static void PlaqueAD(const std::string& eventReadyName, const std::string& eventName, std::function<void()> action);
    /// Runs `action` when a rewarded ad has been watched to its reward. With no ad ready it never runs.
    static void InspireAD(const std::string& eventReadyName, const std::string& eventName,
                          std::function<void()> action);

protected:
    void OnFirstFrame() override;

private:
    static inline Handle<GameManager> _instance;
};

}  // namespace tessaline
