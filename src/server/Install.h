#pragma once

namespace tessaline {

class Engine;

/// Readies the game-server client for a new run. It sends its handshake once the first scene has loaded.
void InstallServer(Engine& engine);

}  // namespace tessaline
