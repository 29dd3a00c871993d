#include "transport/ClientHost.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/platform/Time.h"

namespace tessaline {

void ClientHost::OnCreate() {
    lastFrame_ = Time::Real();
    // Before the replies and the input of the frame are handed out, so that none of them reads a clock that is behind
    // by the rest that the frame ends.
    Engine::Current().onTimeAdvanced.Add(*this, [this] {
        if (IsRunning()) Tick();
    });
}

void ClientHost::Tick() {
    // Real time, as the server's clock neither slows with the game nor stops for a stall.
    lastdelta += static_cast<float>(Time::Real() - std::exchange(lastFrame_, Time::Real()));
    // A second a frame, and the seconds that the loop slept through at once: the clock needs no frame of its own.
    for (auto seconds = 1 + static_cast<long>(Time::Rested()); lastdelta >= 1 && seconds > 0; --seconds) {
        lastdelta -= 1;
        OnSecond();
    }
}

}  // namespace tessaline
