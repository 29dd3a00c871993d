/*
 * Shapes the progress of a tween. The curves are written once in their "in" form, running from 0
 * to 1, and Out and InOut derive the other forms from them.
 */
#include "engine/tween/Ease.h"

#include <numbers>

namespace tessaline {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float Quad(float t) {
    return t * t;
}
/// Backs up by a tenth before it sets off.
float Back(float t) {
    return t * t * (2.7f * t - 1.7f);
}

// The same curve turned end for end: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
// Each half is played at double speed and half height: Quad at 0.75 gives (1 + 0.75) / 2 = 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : (1 + Out(in, 2 * t - 1)) / 2;
}

}  // namespace

EnumNames<Ease> NamesOf(Ease) {
    using enum Ease;
    return {{"Linear", Linear},       {"InSine", InSine}, {"OutSine", OutSine},
            {"InOutSine", InOutSine}, {"InQuad", InQuad}, {"OutQuad", OutQuad},
            {"InOutQuad", InOutQuad}, {"InBack", InBack}, {"OutBack", OutBack}};
}

float Eased(Ease ease, float t) {
    // Answered without the curves, whose rounding could miss the exact ends.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
    }
    return t;
}

}  // namespace tessaline
