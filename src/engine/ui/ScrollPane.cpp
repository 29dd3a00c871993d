/*
 * Moves each axis by itself when no pointer does: one beyond an elastic end springs back, another
 * coasts, and one that is held stays as it is.
 */
#include "engine/ui/ScrollPane.h"

namespace tessaline {
namespace {

// In units a second. Slowing down by a factor alone would hardly ever reach zero, and an axis that
// still has velocity keeps asking for frames.
constexpr double kRestSpeed = 1;

}  // namespace

void ScrollPane::Describe(Fields& fields) {
    fields("viewport", viewport);
    fields("content", content);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("movementType", movementType);
    fields("elasticity", elasticity);
    fields("inertia", inertia);
    fields("decelerationRate", decelerationRate);
    fields("scrollSensitivity", scrollSensitivity);
    fields("horizontalBar", bars[0]);
    fields("verticalBar", bars[1]);
    fields("onValueChanged", onValueChanged);
}

void ScrollPane::Advance(float seconds) {
    for (const int axis : {0, 1})
        if (!IsHeld(axis)) IsStretched(axis) ? SpringBack(axis, seconds) : Coast(axis, seconds, kRestSpeed);
}

}  // namespace tessaline
