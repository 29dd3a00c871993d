#include "demo/Install.h"

#include "demo/EntryFiller.h"
#include "demo/Notice.h"
#include "engine/Engine.h"

namespace tessaline {

void InstallDemo(Engine& engine) {
    ComponentTypes& types = engine.componentTypes;
    types.Add<EntryFiller>("EntryFiller");
    types.Add<Notice>("Notice");
}

}  // namespace tessaline
