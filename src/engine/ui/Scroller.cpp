#include "engine/ui/Scroller.h"

#include <algorithm>

#include "engine/platform/Time.h"
#include "engine/ui/RowLayout.h"

namespace tessaline {
namespace {

/// How quickly, per second, the velocity takes on the pointer's.
constexpr double kVelocityUptake = 10;
/// Too little to see.
constexpr double kHair = 0.05;

/// How far a pull beyond an end moves the content: half as far at first, and never by a whole view.
double Stretch(double pull, double view) {
    return std::copysign(view * -std::expm1(-std::abs(pull) / (2 * view)), pull);
}

/// The pull that gives a stretch.
double Pull(double stretch, double view) {
    return std::copysign(-2 * view * std::log1p(-std::min(std::abs(stretch) / view, 0.99)), stretch);
}

/// `position` with the part of it that lies beyond `end` put through `bend`.
Vec2d BendBeyond(Vec2d end, Vec2d position, Vec2 viewSize, double (*bend)(double, double)) {
    const Vec2d beyond = position - end, view = glm::max(viewSize, 1.f);
    return end + Vec2d{bend(beyond.x, view.x), bend(beyond.y, view.y)};
}

}  // namespace

EnumNames<Scroller::MovementType> NamesOf(Scroller::MovementType) {
    using enum Scroller::MovementType;
    return {{"Unrestricted", Unrestricted}, {"Elastic", Elastic}, {"Clamped", Clamped}};
}

Vec2d Scroller::ContentPosition() const {
    if (!content) return {};
    // Anybody may move the content's object; the exact position holds only while nobody has.
    const Vec2 shown = content->AnchoredPosition();
    return shown == Vec2(position_ - origin_) ? position_ : origin_ + Vec2d(shown);
}

void Scroller::SetContentPosition(Vec2d position) {
    for (const int axis : {0, 1}) MoveOnAxis(axis, position[axis]);
}

void Scroller::MoveOnAxis(int axis, double position) {
    if (!content || !Scrolls(axis)) return;
    position_ = ContentPosition();
    position_[axis] = position;
    content->SetAnchoredPosition(position_ - origin_);
}

void Scroller::SetOrigin(Vec2d origin) {
    position_ = ContentPosition();
    origin_ = origin;
    content->SetAnchoredPosition(position_ - origin_);
}

Vec2 Scroller::NormalizedPosition() const {
    if (!content) return {};
    const Travel travel = GetTravel();
    const Vec2d passed = travel.max - ContentPosition(), length = travel.max - travel.min;
    const auto share = [&](int axis) { return length[axis] > 0 ? passed[axis] / length[axis] : passed[axis] > 0; };
    return {share(0), share(1)};
}

void Scroller::SetNormalizedPosition(Vec2 position) {
    for (const int axis : {0, 1}) SetNormalizedOnAxis(axis, position[axis]);
}

void Scroller::SetNormalizedOnAxis(int axis, double share) {
    if (!content) return;
    const Travel travel = GetTravel();
    MoveOnAxis(axis, std::lerp(travel.max[axis], travel.min[axis], share));
    velocity[axis] = 0;
}

void Scroller::OnPotentialDrag(const PointerEvent& event) {
    if (event.button == PointerButton::Primary) velocity = {};
}

void Scroller::OnBeginDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Primary || !content) return;
    // Caught on its way back, the content is taken as pulled that far, so that it does not jump.
    const Vec2d position = ContentPosition();
    grab_ = Grab{PointerAt(event), BendBeyond(Confined(position), position, View().Size(), Pull)};
}

void Scroller::OnDrag(const PointerEvent& event) {
    if (!grab_ || !content) return;
    const Vec2d pulled = grab_->position + Vec2d(PointerAt(event) - grab_->pointer), end = Confined(pulled);
    SetContentPosition(movementType == MovementType::Elastic ? BendBeyond(end, pulled, View().Size(), Stretch) : end);
}

void Scroller::OnEndDrag(const PointerEvent&) {
    grab_.reset();
}

void Scroller::OnScroll(const PointerEvent& event) {
    if (!content) return;
    Vec2 onward{event.scroll.x, -event.scroll.y};
    // With one axis to move on, either wheel moves it.
    if (Scrolls(0) != Scrolls(1)) onward = Vec2(std::abs(onward.x) > std::abs(onward.y) ? onward.x : onward.y);
    const Vec2d position = ContentPosition() + Vec2d(Vec2{-onward.x, onward.y} * scrollSensitivity);
    SetContentPosition(movementType == MovementType::Clamped ? Confined(position) : position);
}

void Scroller::OnCreate() {
    FindViewport();
}

void Scroller::OnEnable() {
    FindViewport();
    listening_.emplace();
    for (const int axis : {0, 1}) {
        if (const auto& bar = bars[axis].scrollbar)
            bar->onValueChanged.Add(*listening_, [this, axis](float value) { SetNormalizedOnAxis(axis, value); });
    }
}

void Scroller::OnDisable() {
    listening_.reset();
    grab_.reset();
    velocity = {};
}

void Scroller::FindViewport() {
    if (!viewport) viewport = Object().Find("Viewport");
    if (!viewport) viewport = Object();
}

double Scroller::NextFrameIn() const {
    if (!content) return kNeverDue;
    if (Look() != seen_) return 0;  // Moved or resized since the late step, as by the layout: the bars lag behind.
    for (const int axis : {0, 1})
        if (Scrolls(axis) && !IsHeld(axis)) return 0;
    return IsDragging() ? 0 : kNeverDue;
}

void Scroller::OnLateFrame() {
    if (!content) return;
    // Layout comes later in the frame, and the ends must not be those of the frame before.
    if (auto* fitter = content->FirstComponent<FitToRow>(); fitter && fitter->IsRunning()) fitter->Fit();

    const double seconds = Time::UnscaledDelta();
    Advance(static_cast<float>(seconds));
    if (grab_ && inertia && seconds > 0) {
        const Vec2d lately = (ContentPosition() - seen_.position) / seconds;
        velocity = glm::mix(velocity, lately, std::min(seconds * kVelocityUptake, 1.0));
    }

    if (Look() == seen_) return;
    ShowBars();
    onValueChanged.Invoke(NormalizedPosition());
    if (!content) return;  // A listener has destroyed it.
    seen_ = Look();
    OnMoved();
}

Scroller::Sighting Scroller::Look() const {
    return {ContentPosition(), ContentSize(), View()};
}

bool Scroller::IsHeld(int axis) const {
    return grab_ || (velocity[axis] == 0 && Overshoot(axis) == 0);
}

bool Scroller::IsStretched(int axis) const {
    return movementType == MovementType::Elastic && Overshoot(axis) != 0;
}

void Scroller::SpringBack(int axis, float seconds) {
    // A critically damped spring, solved exactly, so that it moves alike at every frame rate.
    const double rate = 2 / std::max(elasticity, 1e-4f), decay = std::exp(-rate * seconds);
    const double before = Overshoot(axis), push = velocity[axis] + rate * before;
    double after = (before + push * seconds) * decay;
    velocity[axis] = (velocity[axis] - rate * push * seconds) * decay;
    if (std::abs(after) < kHair && std::abs(velocity[axis] * seconds) < kHair) after = velocity[axis] = 0;
    MoveOnAxis(axis, Confined(ContentPosition())[axis] + after);
}

void Scroller::Coast(int axis, float seconds, double restSpeed) {
    velocity[axis] *= inertia ? std::pow(std::clamp(decelerationRate, 0.f, 1.f), seconds) : 0;
    if (std::abs(velocity[axis]) < restSpeed) velocity[axis] = 0;
    MoveOnAxis(axis, ContentPosition()[axis] + velocity[axis] * seconds);
    if (movementType != MovementType::Clamped || Overshoot(axis) == 0) return;
    MoveOnAxis(axis, Confined(ContentPosition())[axis]);
    velocity[axis] = 0;
}

Vec2d Scroller::ContentSize() const {
    return content->Size() * Vec2(content->LocalScale());
}

Rect Scroller::View() const {
    const SceneObject& window = viewport ? *viewport : Object();
    const auto space = content->Parent();
    if (!space) return window.WorldBounds();
    return space.Get() == &window ? window.LocalRect() : window.BoundsIn(*space);
}

Vec2 Scroller::PointerAt(const PointerEvent& event) const {
    const auto space = content->Parent();
    return space ? space->ToLocal(event.WorldPosition()) : Vec2(event.WorldPosition());
}

Scroller::Travel Scroller::GetTravel() const {
    const Rect view = View();
    const Vec2d viewSize = view.Size(), size = glm::max(ContentSize(), viewSize);
    const Placement& placement = content->GetPlacement();
    const Vec2d anchor = placement.AnchorIn(content->Parent() ? content->Parent()->LocalRect() : Screen::WorldRect());
    const Vec2d max = Vec2d(view.min) - anchor + Vec2d(placement.pivot) * size;
    return {max - (size - viewSize), max};
}

Vec2d Scroller::Confined(Vec2d position) const {
    if (!HasEnds()) return position;
    const Travel travel = GetTravel();
    return glm::clamp(position, travel.min, travel.max);
}

double Scroller::Overshoot(int axis) const {
    const Vec2d position = ContentPosition();
    return Scrolls(axis) ? position[axis] - Confined(position)[axis] : 0;
}

}  // namespace tessaline
