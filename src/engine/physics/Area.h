#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

/// An upright box around its object's position that notices other areas. It grows with the object's scale. Boxes laid
/// edge to edge do not overlap, and an area of size 0 is a point that lies in exactly one of them.
class Area : public Component {
public:
    void Describe(Fields& fields) override {
        fields("size", size);
        fields("offset", offset);
    }

    Rect WorldBounds() const;

    Vec2 size;
    Vec2 offset;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// For a component beside an area. No exit is reported for an area that has been destroyed.
struct TriggerHandler {
    virtual ~TriggerHandler() = default;
    virtual void OnTriggerEnter(Area& /*other*/) {}
    virtual void OnTriggerStay(Area& /*other*/) {}
    virtual void OnTriggerExit(Area& /*other*/) {}
};

}  // namespace tessaline
