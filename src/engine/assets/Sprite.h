#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/assets/Resources.h"

namespace tessaline {

/// A picture. An SVG states its size in units as plain width and height, and may state a nine-slice border as
/// data-slice="left bottom right top". A PNG has one unit to the pixel.
class Sprite {
public:
    static constexpr std::string_view kExtensions[] = {".svg", ".png"};

    explicit Sprite(AssetFile file);

    const std::string& Path() const { return file_.path; }
    Vec2 Size() const { return size_; }
    /// Left, bottom, right and top, in units. All 0 for a picture that stretches as a whole.
    Vec4 Border() const { return border_; }
    /// The part of the texture inside the border, (0, 0) to (1, 1) being all of it.
    Rect InnerUv() const;

    /// How wide a bitmap should be to show the picture at `pixels`.
    int BestWidth(Vec2 pixels) const;
    Bitmap Rasterise(int width) const;

private:
    bool IsVector() const { return file_.extension == ".svg"; }

    AssetFile file_;
    Vec2 size_;
    Vec4 border_;
};

}  // namespace tessaline
