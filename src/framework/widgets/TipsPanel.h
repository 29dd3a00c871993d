#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

/// Hides its object a moment after it is shown.
class TipsPanel : public Component {
public:
    void HideThisPanel() const { Object().SetActive(false); }

protected:
    void OnEnable() override {
        CallLater(kStaySeconds, [this] { HideThisPanel(); });
    }

private:
    static constexpr double kStaySeconds = 1.5;
};

}  // namespace tessaline
