#pragma once

#include "engine/ui/Handlers.h"
#include "game/board/UIGame.h"

namespace tessaline {

/// Catches presses while a prop is being aimed, and can end the aiming.
class UIMask : public Component, public PressHandler {
public:
    void Describe(Fields& fields) override { fields("touchToClose", touchToClose); }

    void OnPointerDown(const PointerEvent&) override {
        if (!touchToClose) return;
        Object().SetActive(false);
        UIGame::Instance()->CancelRocket();
    }

    bool touchToClose = false;
};

}  // namespace tessaline
