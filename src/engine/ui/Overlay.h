#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/TextLayout.h"

namespace tessaline {

/// Draws above everything, for one frame only: call it in every frame step or late step for as long as the thing is to
/// be seen. Later calls lie above earlier ones, and the pointer goes through. All measures are pixels.
class Overlay {
public:
    /// From the top left of the window.
    struct Box {
        float x = 0, y = 0, width = 0, height = 0;
    };

    struct Style {
        TextStyle text{.fontSize = 12, .align = {0, 1}, .wrap = false};
        Color color;
    };

    /// A text wider than its box sticks out.
    static void Label(const Box& box, const std::string& text, const Style& style);
    /// Plain white without a sprite.
    static void Picture(const Box& box, const Asset<Sprite>& sprite);
    /// Of one line.
    static Vec2 Measure(std::string_view text, const Style& style);
};

}  // namespace tessaline
