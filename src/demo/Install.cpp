#include "demo/Install.h"

#include "demo/EntryFiller.h"
#include "demo/FrameRateShowcase.h"
#include "demo/Notice.h"
#include "demo/PoolShowcase.h"
#include "demo/RocketShowcase.h"
#include "engine/Engine.h"

namespace tessaline {

void InstallDemo(Engine& engine) {
    ComponentTypes& types = engine.componentTypes;
    types.Add<EntryFiller>("EntryFiller");
    types.Add<FrameRateShowcase>("FrameRateShowcase");
    types.Add<Notice>("Notice");
    types.Add<PoolShowcase>("PoolShowcase");
    types.Add<RocketShowcase>("RocketShowcase");
}

}  // namespace tessaline
