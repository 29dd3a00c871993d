#pragma once

namespace tessaline {

class Engine;

/// Lets templates name the components of the game-server client.
void InstallServer(Engine& engine);

}  // namespace tessaline
