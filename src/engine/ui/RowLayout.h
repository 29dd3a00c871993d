#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

/// Sets the active children side by side from the left edge, centred on the middle line. Their scale takes no room.
class RowLayout : public Component {
public:
    void Describe(Fields& fields) override { fields("spacing", spacing); }

    /// All the children with their gaps, by the tallest of them.
    Vec2 RowSize() const;

    float spacing = 0;

protected:
    void OnLayout() override;
};

/// Beside a row layout: makes the object as large as the row.
class FitToRow : public Component {
public:
    void Fit() const;

protected:
    void OnLayout() override { Fit(); }
};

}  // namespace tessaline
