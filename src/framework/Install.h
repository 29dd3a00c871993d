#pragma once

namespace tessaline {

class Engine;

/// Readies the framework for a new run, and lets templates name its components.
void InstallFramework(Engine& engine);

}  // namespace tessaline
