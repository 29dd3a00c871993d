#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

/// Calls every feature of the SDK once, in an order that works, and logs the answers. These use nothing of the scene,
/// so they are still handled after it has gone.
class DemoVorlan : public Component {
protected:
    void OnCreate() override;

private:
    /// The start-up answer, which sets off everything else.
    static void Result(const std::string& adid, bool is_organic, const std::string& network,
                       const std::string& adgroup);
};

}  // namespace tessaline
