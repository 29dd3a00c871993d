#include "engine/ui/Input.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Send.h"
#include "engine/ui/HitTest.h"

namespace tessaline {
namespace {

/// A tap may slip this many world units before it is a drag.
constexpr float kDragThreshold = 16;

template <class Handler>
Handle<SceneObject> Nearest(Handle<SceneObject> object) {
    if (object && !TakesInput(*object)) return nullptr;
    for (; object; object = object->Parent())
        for (Component* component : object->Components())
            if (component->IsRunning() && dynamic_cast<Handler*>(component)) return object;
    return nullptr;
}

}  // namespace

Input& Input::Current() {
    return Engine::Local<Input>();
}

void Input::Move(Vec2 position) {
    queue_.emplace_back([=, this] { MovePointer(position); });
}

void Input::Press(PointerButton button) {
    queue_.emplace_back([=, this] { PressPointer(button); });
}

void Input::Release(PointerButton button) {
    queue_.emplace_back([=, this] { ReleasePointer(button); });
}

void Input::Scroll(Vec2 notches) {
    queue_.emplace_back([=, this] {
        PointerEvent event = pointer_;
        event.scroll = notches;
        Send(Nearest<ScrollHandler>(HitTest(event.position)), &ScrollHandler::OnScroll, event);
    });
}

void Input::TouchAt(std::int64_t id, Vec2 position) {
    queue_.emplace_back([=, this] {
        const auto touch = std::ranges::find(touches_, id, &Touch::id);
        const bool isNew = touch == touches_.end();
        if (touches_.empty() && !gesture_) pointingFinger_ = id;
        isNew ? touches_.push_back({id, position}) : void(touch->position = position);
        if (pointingFinger_ != id) return;
        MovePointer(position);
        if (isNew) PressPointer(PointerButton::Primary);
    });
}

void Input::Lift(std::int64_t id) {
    queue_.emplace_back([=, this] {
        std::erase_if(touches_, [id](const Touch& touch) { return touch.id == id; });
        if (pointingFinger_ != id) return;
        pointingFinger_.reset();
        ReleasePointer(PointerButton::Primary);
        Hover(nullptr);
    });
}

void Input::Type(std::string text) {
    queue_.emplace_back([this, text = std::move(text)] {
        if (selected_ && TakesInput(*selected_)) Send(selected_, &SelectHandler::OnText, text);
    });
}

void Input::PressKey(Key key, bool repeated) {
    queue_.emplace_back([=, this] {
        if (!repeated) newKeys_.push_back(key);
        if (!selected_ || !TakesInput(*selected_)) return;
        if (key != Key::Enter) return Send(selected_, &SelectHandler::OnKey, key);
        // The keyboard must not reach a control that a pop-up has covered since it was selected.
        const Vec2 centre = Screen::ToPixels(selected_->WorldBounds().Center());
        if (Nearest<SelectHandler>(HitTest(centre)) == selected_) Send(selected_, &SelectHandler::OnSubmit);
    });
}

bool Input::WentDown(Key key) const {
    return std::ranges::count(newKeys_, key) > 0;
}

void Input::Select(Handle<SceneObject> object) {
    if (object == selected_) return;
    Send(std::exchange(selected_, object), &SelectHandler::OnDeselect);
    Send(object, &SelectHandler::OnSelect);
}

void Input::Dispatch() {
    newKeys_.clear();
    for (const auto& event : std::exchange(queue_, {})) Guarded(event);
}

void Input::MovePointer(Vec2 position) {
    const bool moved = std::exchange(pointer_.position, position) != position;
    Hover(HitTest(position));
    if (!moved || !gesture_ || !gesture_->dragged) return;

    if (!gesture_->dragging) {
        if (glm::distance(position, pointer_.pressPosition) < kDragThreshold * Screen::PixelsPerUnit()) return;
        gesture_->dragging = true;
        if (gesture_->clicked != gesture_->dragged) gesture_->clicked = nullptr;
        if (gesture_->pressed != gesture_->dragged)
            Send(std::exchange(gesture_->pressed, nullptr), &PressHandler::OnPointerUp, pointer_);
        Send(gesture_->dragged, &DragHandler::OnBeginDrag, pointer_);
    }
    Send(gesture_->dragged, &DragHandler::OnDrag, pointer_);
}

void Input::PressPointer(PointerButton button) {
    if (gesture_) return;
    pointer_.button = button;
    pointer_.pressPosition = pointer_.position;
    const auto hit = HitTest(pointer_.position);
    Hover(hit);
    gesture_ = Gesture{Nearest<PressHandler>(hit), Nearest<ClickHandler>(hit), Nearest<DragHandler>(hit)};
    Select(Nearest<SelectHandler>(hit));
    Send(gesture_->pressed, &PressHandler::OnPointerDown, pointer_);
    Send(gesture_->dragged, &DragHandler::OnPotentialDrag, pointer_);
}

void Input::ReleasePointer(PointerButton button) {
    if (!gesture_ || pointer_.button != button) return;
    const Gesture gesture = *gesture_;
    gesture_.reset();
    const bool isClick = gesture.clicked == Nearest<ClickHandler>(HitTest(pointer_.position));
    Send(gesture.pressed, &PressHandler::OnPointerUp, pointer_);
    if (isClick) Send(gesture.clicked, &ClickHandler::OnPointerClick, pointer_);
    if (gesture.dragging) Send(gesture.dragged, &DragHandler::OnEndDrag, pointer_);
}

void Input::Hover(Handle<SceneObject> hit) {
    std::vector<Handle<SceneObject>> now;
    for (; hit; hit = hit->Parent()) now.push_back(hit);
    const auto before = std::exchange(hovered_, now);
    for (const auto& object : before)
        if (!std::ranges::count(now, object)) Send(object, &HoverHandler::OnPointerExit, pointer_);
    for (const auto& object : now)
        if (!std::ranges::count(before, object)) Send(object, &HoverHandler::OnPointerEnter, pointer_);
}

}  // namespace tessaline
