#include "transport/ClientHost.h"

#include <utility>

#include "engine/platform/Time.h"

namespace tessaline {

void ClientHost::OnCreate() {
    lastFrame_ = Time::Real();
}

void ClientHost::OnFrame() {
    // Real time, as the server's clock neither slows with the game nor stops for a stall.
    lastdelta += static_cast<float>(Time::Real() - std::exchange(lastFrame_, Time::Real()));
    if (lastdelta < 1) return;
    lastdelta -= 1;
    OnSecond();
}

}  // namespace tessaline
