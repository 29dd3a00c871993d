#pragma once

namespace tessaline {

class Engine;

/// Readies the device-language queries for a new run. It leaves the language table unbuilt.
void InstallLocalization(Engine& engine);

}  // namespace tessaline
