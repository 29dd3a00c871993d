#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/platform/Time.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Input.h"

namespace tessaline {
namespace {

constexpr double kBlinkSeconds = 1.1;

/// From the baseline to the middle of the capitals.
Vec2 ToMiddle(const Text& label) {
    return {0, 0.35f * label.Style().fontSize};
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", text_);
    fields("label", label_);
    fields("placeholder", placeholder_);
    fields("masked", masked_);
    fields("caret", caret_);
}

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    caretIndex_ = Glyphs().size();
    Show();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    focused_ = false;
    Show();
}

double InputField::NextFrameIn() const {
    if (!caret_ || !focused_) return Rest::kNever;
    return kBlinkSeconds / 2 - std::fmod(Time::Real() - lastEdit_, kBlinkSeconds / 2);
}

void InputField::OnFrame() {
    if (caret_) caret_->SetEnabled(focused_ && std::fmod(Time::Real() - lastEdit_, kBlinkSeconds) < kBlinkSeconds / 2);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const Vec2 point = label_->Object().ToLocal(event.WorldPosition()) - ToMiddle(*label_);
    const auto pens = LayOut(DecodeUtf8(label_->GetText())).pens;
    const auto nearest = std::ranges::min_element(pens, {}, [point](Vec2 pen) {
        return std::pair{std::abs(pen.y - point.y),
                         std::abs(pen.x - point.x)};  // The line first, then the place in it.
    });
    caretIndex_ = firstShown_ + (nearest - pens.begin());
    Show();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    focused_ = IsInteractable();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    focused_ = false;
}

void InputField::OnText(std::string_view text) {
    std::u32string typed = DecodeUtf8(text);
    std::erase_if(typed, [](char32_t character) { return character < U' '; });
    Replace(caretIndex_, 0, typed);
}

void InputField::OnKey(Key key) {
    switch (key) {
        case Key::Backspace: return caretIndex_ > 0 ? Replace(caretIndex_ - 1, 1, U"") : void();
        case Key::Delete: return Replace(caretIndex_, 1, U"");
        case Key::Escape: return Input::Current().Select(nullptr);
        case Key::Left: caretIndex_ -= caretIndex_ > 0; break;
        case Key::Right: ++caretIndex_; break;
        case Key::Home: caretIndex_ = 0; break;
        case Key::End: caretIndex_ = std::u32string::npos; break;
        default: break;
    }
    Show();
}

void InputField::OnSubmit() {
    label_->Style().wrap ? Replace(caretIndex_, 0, U"\n") : Input::Current().Select(nullptr);
}

void InputField::Replace(std::size_t from, std::size_t count, std::u32string_view with) {
    if (!focused_) return;
    text_ = EncodeUtf8(DecodeUtf8(text_).replace(from, count, with));
    caretIndex_ = from + with.size();
    Show();
}

std::u32string InputField::Glyphs() const {
    const std::u32string characters = DecodeUtf8(text_);
    return masked_ ? std::u32string(characters.size(), U'•') : characters;
}

TextLayout InputField::LayOut(std::u32string_view glyphs) const {
    return LayOutText(glyphs, label_->Style(), label_->Object().LocalRect());
}

bool InputField::Fits(std::u32string_view glyphs) const {
    const Vec2 needed = LayOut(glyphs).size, room = label_->Object().Size();
    return label_->Style().wrap ? needed.y <= room.y : needed.x <= room.x;
}

void InputField::Show() {
    const std::u32string all = Glyphs();
    const auto span = [&all](std::size_t from, std::size_t to) {
        return std::u32string_view(all).substr(from, to - from);
    };
    caretIndex_ = std::min(caretIndex_, all.size());

    // The view moves no further than it must to keep the caret in sight, and leaves no room unused at the end.
    std::size_t first = caretIndex_, end = caretIndex_;
    while (first > firstShown_ && Fits(span(first - 1, end))) --first;
    while (end < all.size() && Fits(span(first, end + 1))) ++end;
    while (end == all.size() && first > 0 && Fits(span(first - 1, end))) --first;
    firstShown_ = first;

    label_->SetText(EncodeUtf8(span(first, end)));
    if (placeholder_) placeholder_->SetActive(all.empty());
    if (caret_) {
        const Vec2 pen = LayOut(span(first, end)).pens[caretIndex_ - first];
        caret_->Object().SetPosition({label_->Object().ToWorld()(pen + ToMiddle(*label_)), 0});
    }
    lastEdit_ = Time::Real();
}

}  // namespace tessaline
