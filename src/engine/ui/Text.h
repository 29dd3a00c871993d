#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace tessaline {

/// A UTF-8 text, drawn as one quad for each visible character. Unlike other graphics it lets the pointer through
/// unless told otherwise.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Change(text_, std::move(text)); }
    const TextStyle& Style() const { return style_; }

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    std::string text_;
    TextStyle style_;
    /// Makes the letters smaller when one line would be wider than the rectangle.
    bool shrinkToFit_ = false;
};

}  // namespace tessaline
