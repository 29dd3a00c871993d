#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "standin/backend/WebRequest.h"

namespace tessaline::standin {

/// Stands in for all the web hosts at once, on one loopback port, telling them apart by the Host header.
///
/// A wrong sign gets HTTP 403, an unknown address 404, a missing or malformed field 400 and a database that cannot be
/// used 500. Everything else is a signed reply with a "code".
class Backend {
public:
    /// What the start-up handshake is told.
    struct Handshake {
        int code = 1;  ///< -1 tells the game to quit.
        bool update = false;
        std::string storeId;
        int updateLevel = 0;
        bool option1 = false;
    };

    struct Options {
        std::filesystem::path folder;  ///< Holds the database. Created by the first request that needs it.
        std::string sdkKey;            ///< Signs the SDK's web services.
        std::string serverKey;         ///< Signs everything the game-server client sends.
        std::string serverName = "live";
        std::string domain = "vorlan.localhost";
        Handshake handshake;

        /// Slows downloads so that a person has time to pause one. 0 is full speed.
        std::size_t downloadBytesPerSecond = 0;

        /// The servers' Unix time; the system's when empty. Called on the backend's threads.
        std::function<std::int64_t()> clock;

        /// Sees each request before it is checked and answered. Called on the backend's threads, one call at a time.
        std::function<void(const WebRequest&)> observer;
    };

    /// Starts listening on a free port of 127.0.0.1. Throws std::runtime_error if it can't.
    explicit Backend(Options options);

    /// Cuts any open connections rather than wait for them.
    ~Backend();

    int Port() const;

private:
    class Hosts;
    std::unique_ptr<Hosts> hosts_;
};

}  // namespace tessaline::standin
