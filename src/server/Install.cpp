#include "server/Install.h"

#include "engine/Engine.h"
#include "server/FPSCounter.h"

namespace tessaline {

void InstallServer(Engine& engine) {
    engine.componentTypes.Add<VorlanFW::FPSCounter>("FPSCounter");
}

}  // namespace tessaline
