#pragma once

namespace tessaline {

class Engine;

/// Readies the SDK bridge for a new run.
void InstallSdk(Engine& engine);

}  // namespace tessaline
