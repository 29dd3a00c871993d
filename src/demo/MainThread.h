#pragma once

#include "framework/events/EventManager.h"

namespace tessaline {

/// From now to the end of the run, drains the event bus at the start of every frame. In the game the screen manager
/// does that, but the developer scenes have none.
void KeepEventBusDrained();

/// A delegate for an SDK listener that passes each answer on to `handler` on the main thread, in the order they came,
/// whichever scene is open by then. Call this on the main thread.
template <class Handler>
auto OnMainThread(Handler handler) {
    KeepEventBusDrained();
    return [handler](const auto&... values) { EventManager::Dispatch([=] { handler(values...); }); };
}

}  // namespace tessaline
