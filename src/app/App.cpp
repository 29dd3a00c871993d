#include "app/App.h"

#include "demo/Install.h"
#include "framework/Install.h"
#include "game/Install.h"
#include "localization/Install.h"
#include "sdk/Install.h"
#include "server/Install.h"

namespace tessaline {
namespace {

Device WithOptions(Device device, const Options& options) {
    device.dataFolder = options.DataFolder();
    device.seed = options.seed;
    if (options.offline) device.reachability = Reachability::None;

    std::error_code ignored;  // A folder that cannot be made costs the saves, which say so, but not the game.
    std::filesystem::create_directories(device.dataFolder, ignored);
    return device;
}

}  // namespace

App::App(const Options& options, Device device) : engine(WithOptions(std::move(device), options)), web(options) {
    InstallSdk(engine);
    InstallServer(engine);
    InstallLocalization(engine);
    InstallFramework(engine);
    InstallGame(engine);
    InstallDemo(engine);
}

App::~App() = default;

void App::Start(const std::string& scene) {
    web.Start(engine);
    engine.Start(scene);
}

}  // namespace tessaline
