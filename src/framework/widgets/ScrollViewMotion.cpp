/*
 * Moves the list by itself: coasting, springing back, and easing to a line. ScrollTo records a
 * target and a start time, and Advance then follows that target ahead of all other motion until
 * AdvanceAutoScroll arrives. Snapping is the same path with the nearest line as its target.
 */
#include "framework/widgets/ScrollView.h"

#include <algorithm>

#include "engine/platform/Time.h"

namespace tessaline {
namespace {

const double kRestSpeed = std::sqrt(10.0);

}  // namespace

void ScrollView::ScrollTo(int index, float duration) {
    velocity = {};
    autoScrollState = {true, duration, Time::Unscaled(), CalculateClosestPosition(index)};
}

float ScrollView::EaseInOutCubic(float start, float end, float value) {
    // A quarter of the way in gives 0.0625, three quarters 0.9375.
    const float v = 2 * value;
    return start + (end - start) * 0.5f * (v < 1 ? v * v * v : (v - 2) * (v - 2) * (v - 2) + 2);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // Let go at a standstill, it has no coasting to end in a snap.
    if (IsDragging() && m_AutoAttach && velocity[Axis()] == 0) Attach();
    Scroller::OnEndDrag(event);
}

void ScrollView::Advance(float seconds) {
    if (autoScrollState.Enable) return AdvanceAutoScroll();
    if (IsHeld(Axis())) return;
    if (IsStretched(Axis())) return m_AutoAttach ? Attach() : SpringBack(Axis(), seconds);
    Coast(Axis(), seconds, kRestSpeed);
    if (m_AutoAttach && std::abs(velocity[Axis()]) < m_AttachSnap.VelocityThreshold) Attach();
}

void ScrollView::AdvanceAutoScroll() {
    // Avoids dividing by zero; a duration of 0 arrives as soon as the clock has moved on.
    const double duration = std::max(autoScrollState.Duration, std::numeric_limits<float>::min());
    const double t = std::clamp((Time::Unscaled() - autoScrollState.StartTime) / duration, 0.0, 1.0);
    const Vec2d end = Confined(autoScrollState.EndScrollPosition);
    // Blends from the present position, not from a stored start, so each step covers a share of
    // what is left.
    const Vec2d position = glm::mix(ContentPosition(), end, double{EaseInOutCubic(0, 1, static_cast<float>(t))});
    autoScrollState.Enable = std::abs(end[Axis()] - position[Axis()]) > 1;
    SetContentPosition(autoScrollState.Enable ? position : end);
}

Vec2d ScrollView::CalculateClosestPosition(int target) const {
    const double cell = GetCellSize();
    // Half a cell further on, rounding down yields the nearest line.
    const int line = target == kNearestLine ? GetLoopIndex(Onward() * cell / 2) : GetClosestLoopIndex(target);
    // What lies before the line shows: a gap, or the margin before the first line of a list with ends.
    const double before = m_Loop || line > 0 ? m_Space[Axis()] : Inset()[Axis()];
    Vec2d position;
    position[Axis()] = Onward() * (Inset()[Axis()] + cell * line - before);
    return position;
}

int ScrollView::GetClosestLoopIndex(int target) const {
    if (!m_Loop) return std::clamp(target, 0, std::max(m_TotalLine - 1, 0));
    const int count = Count();
    int steps = GetLoopPosition(target, count) - GetLoopPosition(m_CurLine, count);
    // In a loop of ten, going from 1 to 9 is 8 steps forward, so it becomes 2 back, to line -1.
    if (std::abs(steps) > count / 2) steps -= steps > 0 ? count : -count;
    return m_CurLine + steps;
}

}  // namespace tessaline
