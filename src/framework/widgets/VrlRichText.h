#pragma once

#include "engine/ui/Handlers.h"
#include "engine/ui/Text.h"

namespace tessaline {

/// A text with tags (see Markup.h) in which a click on a link opens its address. Where a link holds a colour tag,
/// only the first coloured part is the link.
class VrlRichText : public Text, public ClickHandler {
public:
    struct HyperlinkInfo {
        /// The link's first quad, and one past its last.
        int StartIndex = 0, EndIndex = 0;
        /// The address.
        std::string Name;
        /// One for each line, in the text's own space.
        std::vector<Rect> BoxList;
    };

    VrlRichText() { raycastTarget = richText_ = true; }

    /// As of the last time the mesh was built.
    const std::vector<HyperlinkInfo>& Links() const { return _hyperlinkInfoList; }
    /// Finds the links without their boxes.
    void InitHyperlinkInfo() { GetOutputText(GetText()); }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnFirstFrame() override;
    void PopulateMesh(Mesh& mesh) override;

private:
    /// Finds the links, and gives the characters that their indices count: those that draw a quad.
    std::u32string GetOutputText(std::string_view outputText);
    void InitHyperlinkBox(const Mesh& toFill);
    /// Lays a tinted marker over each box that is known by now.
    void AddVisibleBound() const;

    std::vector<HyperlinkInfo> _hyperlinkInfoList;
    bool _showTestBound = true;
};

}  // namespace tessaline
