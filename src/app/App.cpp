#include "app/App.h"

#include "demo/Install.h"
#include "engine/platform/Window.h"
#include "framework/Install.h"
#include "game/Install.h"
#include "localization/Install.h"
#include "sdk/Install.h"
#include "server/Install.h"

namespace tessaline {
namespace {

Device WithOptions(Device device, const Options& options) {
    device.dataFolder = options.dataDir.empty() ? Window::UserDataFolder() : options.dataDir;
    device.seed = options.seed;
    // The stand-in backend is always within reach.
    device.reachability = options.offline ? Reachability::None : Reachability::LocalArea;

    std::error_code ignored;  // A folder that cannot be made costs the saves, which say so, but not the game.
    std::filesystem::create_directories(device.dataFolder, ignored);
    return device;
}

}  // namespace

App::App(const Options& options, Device device) : engine(WithOptions(std::move(device), options)) {
    InstallSdk(engine);
    InstallServer(engine);
    InstallLocalization(engine);
    InstallFramework(engine);
    InstallGame(engine);
    InstallDemo(engine);
}

App::~App() = default;

void App::Start(const std::string& scene) {
    engine.Start(scene);
}

}  // namespace tessaline
