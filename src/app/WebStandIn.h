#pragma once

#include <atomic>
#include <optional>

#include "app/Options.h"
#include "standin/backend/Backend.h"

namespace tessaline {

class Engine;

/// Gives the names under .localhost someone to talk to: the backend that the command line names, or one of its own.
class WebStandIn {
public:
    explicit WebStandIn(const Options& options) : external_(options.backend) {}

    /// Points the device at the backend, unless the settings name only real hosts.
    /// If that cannot start, an error is logged and the game plays on without it.
    void Start(Engine& engine);

    /// May be changed before Start, which fills in the folder, the keys, the names and the clock.
    standin::Backend::Options options;

private:
    std::string StartBackend(Engine& engine);

    std::optional<Options::Address> external_;
    std::atomic<std::int64_t> now_ = 0;
    std::optional<standin::Backend> backend_;
};

}  // namespace tessaline
