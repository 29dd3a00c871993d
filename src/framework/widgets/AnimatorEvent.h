#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

/// Lets an animation clip call back into code.
class AnimatorEvent : public Component {
public:
    void Describe(Fields& fields) override {
        fields("isRight", isRight);
        fields.Action("EndOfGuessing", [this] { EndOfGuessing(); });
    }

    void SetData(std::function<void(bool)> withAnswer, bool right) {
        callBack = std::move(withAnswer);
        isRight = right;
    }
    void SetData(std::function<void()> plain) { callback = std::move(plain); }

    /// Calls both callbacks, the one that takes the answer first. Each may replace itself.
    void EndOfGuessing() const {
        if (const auto call = callBack) call(isRight);
        if (const auto call = callback) call();
    }

private:
    std::function<void(bool)> callBack;
    std::function<void()> callback;
    bool isRight = false;
};

}  // namespace tessaline
