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
    HoldSecrets([] { return Fields::Of(VorlanFW::VrlFWSettings::Instance()).Secrets(); });
    HoldSecrets([] {
        const VorlanFW::Network& network = VorlanFW::Network::instance();
        const VorlanFW::Network::UserData& login = network.userdata;
        return std::vector{network.token, login.secret, login.savepwd, login.pwd};
    });
    engine.afterFirstScene.Add(VorlanFW::Network::onAfterSceneLoad);
}

}  // namespace tessaline
