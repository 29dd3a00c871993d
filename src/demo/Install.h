#pragma once

namespace tessaline {

class Engine;

/// Lets templates name the developer scenes' scripts.
void InstallDemo(Engine& engine);

}  // namespace tessaline
