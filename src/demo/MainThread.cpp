#include "demo/MainThread.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace tessaline {
namespace {

struct EventBusDrain {
    EventBusDrain() {
        Engine::Current().onFrameStart.Add([] { Guarded(EventManager::MainThreadCall); });
        Engine::Current().AddDueCheck([] { return EventManager::HasQueued() ? 0 : kNeverDue; });
    }
};

}  // namespace

void KeepEventBusDrained() {
    Engine::Local<EventBusDrain>();
}

}  // namespace tessaline
