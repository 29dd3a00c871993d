#pragma once

#include "engine/ui/Text.h"

namespace tessaline {

/// Lets a template's buttons answer: the action "Show" activates this object with the argument as its text.
class Notice : public Component {
public:
    void Describe(Fields& fields) override {
        fields("label", label_);
        fields.Action("Show", [this](const std::string& text) {
            label_->SetText(text);
            Object().SetActive(true);
        });
    }

private:
    Handle<Text> label_;
};

}  // namespace tessaline
