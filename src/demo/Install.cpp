#include "demo/Install.h"

#include "demo/ButtonScript.h"
#include "demo/DemoVorlan.h"
#include "demo/EndsWithScene.h"
#include "demo/EntryFiller.h"
#include "demo/FrameRateShowcase.h"
#include "demo/NetworkTest.h"
#include "demo/Notice.h"
#include "demo/demoLogin.h"
#include "engine/Engine.h"

namespace tessaline {

void InstallDemo(Engine& engine) {
    ComponentTypes& types = engine.componentTypes;
    types.Add<ButtonScript>("ButtonScript");
    types.Add<demoLogin>("demoLogin");
    types.Add<DemoVorlan>("DemoVorlan");
    types.Add<EndsWithScene>("EndsWithScene");
    types.Add<EntryFiller>("EntryFiller");
    types.Add<FrameRateShowcase>("FrameRateShowcase");
    types.Add<NetworkTest>("NetworkTest");
    types.Add<Notice>("Notice");
}

}  // namespace tessaline
