#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "standin/backend/Backend.h"
#include "standin/backend/Database.h"

namespace tessaline::standin::backend {

/// A request whose sign has been checked, and all that an endpoint needs to answer it.
struct Call {
    /// A signed field. One that is missing, or not a number when it should be, ends the request with HTTP 400.
    const std::string& Text(const std::string& name) const;
    std::int64_t Number(const std::string& name) const;

    /// An unsigned field of the body, just as indispensable.
    const std::string& BodyText(const std::string& name) const;

    WebRequest::Fields fields;
    const WebRequest::Fields& body;
    std::string server;  ///< The host's first label: "s2", "sdk".
    std::int64_t now;
    const Backend::Options& options;
    Database& database;
};

/// The reply with code 1 and these entries.
Json Success(Json entries = Json::object());

/// The reply that holds nothing but its code.
Json Refusal(int code);

}  // namespace tessaline::standin::backend
