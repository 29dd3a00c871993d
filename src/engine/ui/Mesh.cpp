#include "engine/ui/Mesh.h"

namespace tessaline {

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    glyphs.clear();
    sprite = nullptr;
}

void Mesh::AddQuad(const Rect& rect, Color color, const Rect& uv, const Affine& placed) {
    const int first = static_cast<int>(vertices.size());
    const auto corners = rect.Corners(), uvs = uv.Corners();
    for (int i = 0; i < 4; ++i) vertices.push_back({placed(corners[i]), uvs[i], color});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

}  // namespace tessaline
