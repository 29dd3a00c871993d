#pragma once

#include "engine/ui/Image.h"

namespace tessaline {

/// An image that leaves out a window, which still catches the pointer. The sprite's border is stretched from the edge
/// to the window. After changing a field, call SetDirty.
class ImageWithHole : public Image {
public:
    void Describe(Fields& fields) override;

    static void AddQuad(Mesh& mesh, Vec2 posMin, Vec2 posMax, Color color, Vec2 uvMin, Vec2 uvMax);
    /// Left, bottom, right and top, scaled from the own rectangle to `adjustedRect` and then shrunk until they fit.
    Vec4 GetAdjustedBorders(Vec4 border, const Rect& adjustedRect) const;
    /// Fills in the window's corners, in a mesh that this image has built, so that they are round.
    void RoundRect(Mesh& mesh) const;

    /// Of the window, from the pivot.
    Vec2 Center;
    float Height = 200, Width = 100;
    /// For RoundRect: the corners' radius, and the triangles in each.
    float Radius = 0;
    int TriangleNum = 0;

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    Rect Window() const;

    /// The four columns and rows of the mesh built last, and where they lie in the sprite.
    static inline std::array<Vec2, 4> s_VertScratch, s_UVScratch;
};

}  // namespace tessaline
