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
    void SetStyle(TextStyle style) { Change(style_, std::move(style)); }

protected:
    void PopulateMesh(Mesh& mesh) override;
    /// For each quad of the mesh, the y of the line it stands on.
    const std::vector<float>& Baselines() const { return baselines_; }

    /// Reads the tags that Markup.h describes. Off by default, so that what a player types is shown as typed.
    bool richText_ = false;

private:
    std::string text_;
    TextStyle style_;
    /// Makes the letters smaller when one line would be wider than the rectangle.
    bool shrinkToFit_ = false;
    std::vector<float> baselines_;
};

}  // namespace tessaline
