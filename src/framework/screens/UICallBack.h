#pragma once

#include "engine/ui/Button.h"
#include "framework/screens/IAdaptiveEvent.h"

namespace tessaline {

/// On a screen's root: one button that runs the callback given to UIManager::OpenUI.
class UICallBack : public IAdaptiveEvent {
public:
    void Describe(Fields& fields) override { fields("btnCallback", btnCallback); }

    Handle<Button> btnCallback;
    std::function<void()> callback;

protected:
    void OnEnable() override { Adaptive(Object()); }
    void OnFirstFrame() override {
        btnCallback->onClick.Add(*this, [this] {
            if (const auto run = callback) run();  // A copy: it may open the screen again with another.
        });
    }
};

}  // namespace tessaline
