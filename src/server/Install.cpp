/*
 * Clears the settings and the chosen server's address, and hooks the client into the engine.
 */
#include "server/Install.h"

#include "engine/Engine.h"
#include "server/FPSCounter.h"
#include "server/Network.h"
#include "server/ServerConfig.h"
#include "server/VrlFWSettings.h"
#include "transport/HeldSecrets.h"

namespace tessaline {

void InstallServer(Engine& engine) {
    engine.componentTypes.Add<VorlanFW::FPSCounter>("FPSCounter");
    VorlanFW::VrlFWSettings::Reset();
    ServerConfig::cur_serverurl.clear();
    // Functions rather than values, so that each call reads the secrets of that moment, such as a
    // token from a later login.
    HoldSecrets([] { return Fields::Of(VorlanFW::VrlFWSettings::Instance()).Secrets(); });
    HoldSecrets([] { return Fields::Of(VorlanFW::Network::instance()).Secrets(); });
    engine.afterFirstScene.Add(VorlanFW::Network::onAfterSceneLoad);
}

}  // namespace tessaline
