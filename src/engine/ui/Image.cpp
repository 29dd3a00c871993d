#include "engine/ui/Image.h"

#include <algorithm>

namespace tessaline {
namespace {

void AddNineSlices(Mesh& mesh, const Sprite& sprite, const Rect& rect, Color color) {
    const Vec2 before{sprite.Border().x, sprite.Border().y}, after{sprite.Border().z, sprite.Border().w};
    // Corners that do not fit shrink, all alike so that they stay round.
    const Vec2 room = rect.Size() / glm::max(before + after, 1e-6f);
    const float scale = std::clamp(std::min(room.x, room.y), 0.f, 1.f);
    mesh.spriteSize = sprite.Size() * scale;

    const Vec2 lines[] = {rect.min, rect.min + before * scale, rect.max - after * scale, rect.max};
    const Vec2 uvs[] = {{0, 0}, sprite.InnerUv().min, sprite.InnerUv().max, {1, 1}};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            mesh.AddQuad({{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}}, color,
                         {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite_);
}

void Image::PopulateMesh(Mesh& mesh) {
    const Rect rect = Object().LocalRect();
    mesh.sprite = sprite_;
    mesh.spriteSize = rect.Size();
    if (sprite_ && sprite_->Border() != Vec4{0}) return AddNineSlices(mesh, *sprite_, rect, GetColor());
    mesh.AddQuad(rect, GetColor());
}

}  // namespace tessaline
