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

/// The index of the first character of each line, as laid out.
std::vector<std::size_t> LineStarts(const std::vector<Vec2>& pens) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 1; i < pens.size(); ++i)
        if (pens[i].y != pens[i - 1].y) starts.push_back(i);
    return starts;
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
    if (!caret_ || !focused_) return kNeverDue;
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
    return LayOut(glyphs).size.x <= label_->Object().Size().x;
}

std::pair<std::size_t, std::size_t> InputField::CharactersInView(std::u32string_view all) const {
    const auto span = [all](std::size_t from, std::size_t to) { return all.substr(from, to - from); };

    // The view moves no further than it must to keep the caret in sight, and leaves no room unused at the end.
    std::size_t first = caretIndex_, end = caretIndex_;
    while (first > firstShown_ && Fits(span(first - 1, end))) --first;
    while (end < all.size() && Fits(span(first, end + 1))) ++end;
    while (end == all.size() && first > 0 && Fits(span(first - 1, end))) --first;
    return {first, end};
}

std::pair<std::size_t, std::size_t> InputField::LinesInView(std::u32string_view all) const {
    // Whole lines of the whole text, since a text cut inside a line would wrap differently. The view moves by lines
    // no further than it must to keep the caret's line in sight, and leaves no line unused at the bottom.
    const std::vector<std::size_t> starts = LineStarts(LayOut(all).pens);
    const auto lineOf = [&starts](std::size_t index) {
        return static_cast<std::size_t>(std::ranges::upper_bound(starts, index) - starts.begin()) - 1;
    };
    const float lineHeight = Font::kLineHeight * label_->Style().fontSize;
    const auto room =
        std::max<std::size_t>(1, static_cast<std::size_t>(label_->Object().Size().y / lineHeight + 1e-3f));
    const std::size_t caretLine = lineOf(caretIndex_);
    std::size_t top = std::min(lineOf(firstShown_), caretLine);
    if (caretLine >= room) top = std::max(top, caretLine + 1 - room);
    top = std::min(top, starts.size() - std::min(room, starts.size()));
    if (top + room >= starts.size()) return {starts[top], all.size()};
    const std::size_t end = starts[top + room];
    return {starts[top], end - (all[end - 1] == U'\n')};  // The break below the view would add an empty line.
}

void InputField::Show() {
    const std::u32string all = Glyphs();
    caretIndex_ = std::min(caretIndex_, all.size());
    const auto [first, end] = label_->Style().wrap ? LinesInView(all) : CharactersInView(all);
    firstShown_ = first;

    const std::u32string_view shown = std::u32string_view(all).substr(first, end - first);
    label_->SetText(EncodeUtf8(shown));
    if (placeholder_) placeholder_->SetActive(all.empty());
    if (caret_) {
        const Vec2 pen = LayOut(shown).pens[caretIndex_ - first];
        caret_->Object().SetPosition({label_->Object().ToWorld()(pen + ToMiddle(*label_)), 0});
    }
    lastEdit_ = Time::Real();
}

}  // namespace tessaline
