#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace tessaline {

/// A text that the user types, shown in `label` around the caret when there is more than fits. The label's `wrap`
/// decides between one line, which scrolls by characters, and several, which scroll by whole lines.
class InputField : public Selectable {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text_; }
    /// Puts the caret at the end.
    void SetText(std::string text);

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnText(std::string_view text) override;
    void OnKey(Key key) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;
    void OnFrame() override;
    /// The caret's next blink, while it has the focus.
    double NextFrameIn() const override;

private:
    void Replace(std::size_t from, std::size_t count, std::u32string_view with);
    std::u32string Glyphs() const;
    TextLayout LayOut(std::u32string_view glyphs) const;
    /// On one line.
    bool Fits(std::u32string_view glyphs) const;
    /// The characters of `all` to show, from the first to one past the last: on one line, and in lines.
    std::pair<std::size_t, std::size_t> CharactersInView(std::u32string_view all) const;
    std::pair<std::size_t, std::size_t> LinesInView(std::u32string_view all) const;
    void Show();

    std::string text_;
    Handle<Text> label_;
    Handle<SceneObject> placeholder_;
    bool masked_ = false;

    Handle<Graphic> caret_;
    std::size_t caretIndex_ = 0;
    std::size_t firstShown_ = 0;
    double lastEdit_ = 0;
    bool focused_ = false;
};

}  // namespace tessaline
