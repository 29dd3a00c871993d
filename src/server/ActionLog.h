#pragma once

#include "engine/scene/Fields.h"

namespace tessaline {

/// One thing that the player did, for Network::UploadLog.
struct ActionLog {
    std::string actionType;
    std::int64_t time = 0;
    std::string action;
    std::string data;

    void Describe(Fields& fields) {
        fields("actionType", actionType);
        fields("time", time);
        fields("action", action);
        fields("data", data);
    }
    bool operator==(const ActionLog&) const = default;
};

}  // namespace tessaline
