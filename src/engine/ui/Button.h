/*
 * A control that invokes onClick for the clicks that Accepts lets through; a submit takes the same
 * path with an empty pointer event.
 */
#pragma once

#include "engine/ui/Selectable.h"

namespace tessaline {

class Button : public Selectable, public ClickHandler {
public:
    void Describe(Fields& fields) override {
        Selectable::Describe(fields);
        fields("onClick", onClick);
    }

    void OnPointerClick(const PointerEvent& event) override {
        if (Accepts(event)) onClick.Invoke();
    }
    void OnSubmit() override { OnPointerClick({}); }

    Event<> onClick;
};

}  // namespace tessaline
