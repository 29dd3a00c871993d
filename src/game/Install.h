#pragma once

namespace tessaline {

class Engine;

/// Lets templates name the game's components.
void InstallGame(Engine& engine);

}  // namespace tessaline
