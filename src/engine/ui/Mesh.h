#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"

namespace tessaline {

struct Vertex {
    Vec2 position;
    /// (0, 0) is the picture's bottom left corner.
    Vec2 uv;
    Color color;
};

/// Triangles in an object's own space.
struct Mesh {
    static inline const Rect kWholeUv{{0, 0}, {1, 1}};

    std::vector<Vertex> vertices;
    std::vector<int> indices;

    /// The picture on the triangles; plain colour without one.
    Asset<Sprite> sprite;
    /// How large the whole picture appears, in units. It is rasterised to suit.
    Vec2 spriteSize;
    /// In a text, the picture of each quad.
    std::vector<std::shared_ptr<const Bitmap>> glyphs;

    void Clear();
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    /// Four vertices, clockwise from the bottom left, and two triangles.
    void AddQuad(const Rect& rect, Color color, const Rect& uv = kWholeUv, const Affine& placed = {});
};

}  // namespace tessaline
