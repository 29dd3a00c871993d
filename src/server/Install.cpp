#include "server/Install.h"

#include "engine/Engine.h"
#include "server/FPSCounter.h"
#include "server/Network.h"
#include "server/ServerConfig.h"
#include "server/VrlFWSettings.h"

namespace tessaline {

void InstallServer(Engine& engine) {
    engine.componentTypes.Add<VorlanFW::FPSCounter>("FPSCounter");
    VorlanFW::VrlFWSettings::Reset();
    ServerConfig::cur_serverurl.clear();
    engine.afterFirstScene.Add(VorlanFW::Network::onAfterSceneLoad);
}

}  // namespace tessaline
