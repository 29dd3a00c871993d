#pragma once

#include "engine/ui/Slider.h"

namespace tessaline {

using Vec2d = glm::dvec2;

/// Moves `content` behind `viewport` by drag, wheel and scrollbar: what every kind of scrolling view has in common.
/// Positions are the content's anchored position, kept in double precision because a float counts only whole units
/// at the far end of a long list. An axis is 0 for x and 1 for y.
class Scroller : public Component, public DragHandler, public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

    struct Bar {
        Handle<Scrollbar> scrollbar;
        ScrollbarVisibility visibility = ScrollbarVisibility::Permanent;
        /// Between the bar and a viewport that makes room for it.
        float spacing = 0;

        void Describe(Fields& fields);
    };

    Vec2d ContentPosition() const;
    /// Like every move, it leaves an axis that does not scroll alone.
    void SetContentPosition(Vec2d position);
    /// (0, 0) shows the content's bottom left corner, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// By default the child "Viewport", or else this object.
    Handle<SceneObject> viewport;
    Handle<SceneObject> content;
    MovementType movementType = MovementType::Elastic;
    /// The smoothing time of the way back from beyond an end.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the velocity that is left after a second.
    float decelerationRate = 0.135f;
    /// Units to a notch of the wheel.
    float scrollSensitivity = 1;
    /// By axis. The horizontal one belongs at the bottom, the vertical one on the right.
    std::array<Bar, 2> bars;
    /// Units a second.
    Vec2d velocity;
    /// With the normalized position, in each frame in which the content or the view has moved or changed its size.
    Event<Vec2> onValueChanged;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    /// While it is held, coasts or springs back.
    double NextFrameIn() const override;
    void OnLayout() override;

    virtual bool Scrolls(int axis) const = 0;
    /// One frame of the motion that needs no pointer.
    virtual void Advance(float seconds) = 0;
    virtual bool HasEnds() const { return movementType != MovementType::Unrestricted; }
    virtual Vec2d ContentSize() const;
    /// After the listeners have heard of a change.
    virtual void OnMoved() {}

    bool IsDragging() const { return grab_.has_value(); }
    /// Dragged, or standing still between the ends.
    bool IsHeld(int axis) const;
    /// Beyond an end that is going to pull it back.
    bool IsStretched(int axis) const;
    void SpringBack(int axis, float seconds);
    /// Runs on and slows down, to a halt once it is slower than `restSpeed`.
    void Coast(int axis, float seconds, double restSpeed);
    /// The nearest position between the ends.
    Vec2d Confined(Vec2d position) const;

    /// From now on the content's object stands this much short of its position, and the caller moves the children on
    /// by as much. That keeps the numbers that are drawn small.
    void SetOrigin(Vec2d origin);

private:
    /// The positions at which the content covers the view.
    struct Travel {
        Vec2d min, max;
    };
    struct Grab {
        Vec2 pointer;
        Vec2d position;
    };
    struct Sighting {
        Vec2d position, contentSize;
        Rect view;

        bool operator==(const Sighting&) const = default;
    };

    void FindViewport();
    /// In the space that the content moves in.
    Rect View() const;
    Vec2 PointerAt(const PointerEvent& event) const;
    Travel GetTravel() const;
    double Overshoot(int axis) const;
    void MoveOnAxis(int axis, double position);
    void SetNormalizedOnAxis(int axis, double share);
    Sighting Look() const;
    void ShowBars() const;

    Vec2d position_, origin_;
    std::optional<Grab> grab_;
    Sighting seen_;
    /// Owns the subscriptions to the scrollbars.
    std::optional<Entity> listening_;
};

EnumNames<Scroller::MovementType> NamesOf(Scroller::MovementType);
EnumNames<Scroller::ScrollbarVisibility> NamesOf(Scroller::ScrollbarVisibility);

}  // namespace tessaline
