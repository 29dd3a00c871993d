/*
 * Builds a mesh of eight quads around a rectangular window and can fill the window's corners to
 * round them. PopulateMesh lays out a grid of three by three cells from four column and row lines
 * and omits the middle one. RoundRect then adds to that same mesh and refers to its vertices by
 * fixed index, so it must come after PopulateMesh. Both take the window from the same place, in
 * the object's local coordinates.
 */
#include "framework/widgets/ImageWithHole.h"

#include <algorithm>
#include <numbers>

namespace tessaline {

void ImageWithHole::Describe(Fields& fields) {
    Image::Describe(fields);
    fields("Center", Center);
    fields("Height", Height);
    fields("Width", Width);
    fields("Radius", Radius);
    fields("TriangleNum", TriangleNum);
}

void ImageWithHole::AddQuad(Mesh& mesh, Vec2 posMin, Vec2 posMax, Color color, Vec2 uvMin, Vec2 uvMax) {
    mesh.AddQuad({posMin, posMax}, color, {uvMin, uvMax});
}

Rect ImageWithHole::Window() const {
    const Vec2 half = Vec2{Width, Height} / 2.f;
    return {Center - half, Center + half};
}

void ImageWithHole::PopulateMesh(Mesh& mesh) {
    const Rect rect = Object().LocalRect(), window = Window();
    const Rect outer = GetSprite() ? Mesh::kWholeUv : Rect{}, inner = GetSprite() ? GetSprite()->InnerUv() : Rect{};
    mesh.sprite = GetSprite();
    mesh.spriteSize = rect.Size();

    // Each entry gives one vertical line by its x and one horizontal line by its y; `at` combines
    // the x of one with the y of another.
    s_VertScratch = {rect.min, window.min, window.max, rect.max};
    s_UVScratch = {outer.min, inner.min, inner.max, outer.max};
    const auto at = [](const std::array<Vec2, 4>& lines, int x, int y) { return Vec2{lines[x].x, lines[y].y}; };
    // RoundRect relies on this order, column by column from the bottom with four vertices a quad.
    // Its vertex 25, for example, is the second one of the seventh quad, the middle cell on the
    // right. Reordering the loops or filling the centre would break its indices.
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1) continue;
            AddQuad(mesh, at(s_VertScratch, x, y), at(s_VertScratch, x + 1, y + 1), GetColor(), at(s_UVScratch, x, y),
                    at(s_UVScratch, x + 1, y + 1));
        }
    }
}

// Handles left with right, then bottom with top. With an own width of 200 and room for 100,
// borders of 120 and 120 become 60 and 60, which are still too wide together, and so 50 and 50.
// The tests against zero guard the divisions.
Vec4 ImageWithHole::GetAdjustedBorders(Vec4 border, const Rect& adjustedRect) const {
    for (const int axis : {0, 1}) {
        const float own = Object().Size()[axis], room = adjustedRect.Size()[axis];
        Vec2 pair{border[axis], border[axis + 2]};
        if (own != 0) pair *= room / own;
        if (const float both = pair[0] + pair[1]; both != 0 && both > room) pair *= room / both;
        border[axis] = pair[0];
        border[axis + 2] = pair[1];
    }
    return border;
}

void ImageWithHole::RoundRect(Mesh& mesh) const {
    // Without triangles there is nothing to add, and a zero side would divide by zero in the uv
    // below.
    if (TriangleNum <= 0 || Width == 0 || Height == 0) return;
    // Limited to half the shorter side so that arcs do not overlap: a window of 100 by 200 turns a
    // radius of 80 into 50.
    const float radius = std::max(std::min({Radius, Width / 2, Height / 2}), 0.f);
    const Rect centres{Window().min + radius, Window().max - radius}, uv = GetSprite() ? Mesh::kWholeUv : Rect{};
    // Counter-clockwise from the top right, each with the mesh's vertex in that corner of the window.
    const std::pair<Vec2, int> fans[] = {
        {centres.max, 25}, {{centres.min.x, centres.max.y}, 6}, {centres.min, 2}, {{centres.max.x, centres.min.y}, 14}};

    for (int quarter = 0; const auto& [centre, corner] : fans) {
        const int first = static_cast<int>(mesh.vertices.size());
        for (int i = 0; i <= TriangleNum; ++i) {
            // Each fan covers a quarter turn from where the last one ended: with TriangleNum 2 the
            // first has points at 0, 45 and 90 degrees.
            const float angle = (quarter + static_cast<float>(i) / TriangleNum) * std::numbers::pi_v<float> / 2;
            const Vec2 point = centre + radius * Vec2{std::cos(angle), std::sin(angle)};
            mesh.vertices.push_back({point, uv.Center() + uv.Size() / Vec2{Width, Height} * point, GetColor()});
        }
        // The triangles run from the window's corner to neighbouring arc points, so they fill only
        // the space between corner and arc.
        for (int i = 0; i < TriangleNum; ++i) mesh.AddTriangle(corner, first + i + 1, first + i);
        ++quarter;
    }
}

}  // namespace tessaline
