#pragma once

#include <map>
#include <string>

namespace tessaline::standin {

/// A request as it reached the backend, with its fields unescaped.
struct WebRequest {
    using Fields = std::map<std::string, std::string>;

    std::string method;
    std::string host;  ///< In lower case, without a port.
    std::string path;
    Fields query;
    Fields form;        ///< The fields of a POST's body.
    std::string range;  ///< The Range header, empty without one.
};

}  // namespace tessaline::standin
