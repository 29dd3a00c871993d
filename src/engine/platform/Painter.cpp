/*
 * Paints the scene by walking its objects depth first, handing each one's transform, clip and
 * opacity down to its children. A graphic's mesh becomes SDL vertices in pixels, which go out as
 * plain rectangle copies where the shape allows and as triangles otherwise. Pictures and glyphs
 * are rasterised on first use and kept as textures, which the end of a paint may thin out. The
 * clip last given to SDL is remembered, so that a run of graphics under the same clip sets it
 * once.
 */
#include "engine/platform/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace tessaline {
namespace {

constexpr SDL_Color kGround{0x11, 0x1C, 0x3D, 0xFF};

SDL_Color ToBytes(Color color) {
    const auto byte = [](float share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.f, 1.f) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Rounds the edges and not the size, so that rectangles sharing an edge still share it: 0.4 to
// 10.6 and 10.6 to 20.2 become 0 to 11 and 11 to 20.
SDL_Rect ToPixelRect(Vec2 min, Vec2 max) {
    const Vec2i from = glm::round(min), to = glm::round(max);
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

struct Texture {
    // SDL_DestroyRenderer frees a renderer's textures too, so these must go first, and the Painter
    // with them.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle{nullptr, SDL_DestroyTexture};
    Vec2 size;
    /// Held so that no other picture can take over its address, which is the key.
    std::shared_ptr<const void> source;
    int lastPaint = 0;
};

/// The pictures and glyphs drawn lately, each at the size it was shown.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    const Texture& Of(const Asset<Sprite>& sprite, Vec2 pixels) {
        // Sizes for which BestWidth gives the same width share one texture.
        const int width = sprite->BestWidth(pixels);
        return Find(sprite, width, [&] { return sprite->Rasterise(width); });
    }

    const Texture& Of(const std::shared_ptr<const Bitmap>& glyph) {
        // The return type is spelled out, or the lambda would return a copy of the bitmap.
        return Find(glyph, 0, [&]() -> const Bitmap& { return *glyph; });
    }

    /// Drops what the last paint did not use, once that has grown to several screens' worth.
    void EndPaint() {
        const auto unused = [this](const auto& entry) { return entry.second.lastPaint != paint_; };
        float spare = 0;
        for (const auto& entry : textures_) spare += unused(entry) ? entry.second.size.x * entry.second.size.y : 0;
        // On a 1080 by 1920 screen the limit is 8,294,400 unused pixels. Going over it drops every
        // unused texture, not just the surplus.
        if (spare > 4.f * Screen::Size().x * Screen::Size().y) std::erase_if(textures_, unused);
        ++paint_;
    }

private:
    template <class Rasterise>
    const Texture& Find(std::shared_ptr<const void> source, int width, Rasterise rasterise) {
        // Makes an empty entry on a miss. Map entries do not move, so a reference handed out stays
        // good until EndPaint erases the entry.
        Texture& texture = textures_[{source.get(), width}];
        texture.lastPaint = paint_;
        if (texture.source) return texture;
        texture.source = std::move(source);
        const Bitmap& bitmap = rasterise();
        texture.size = bitmap.size;
        texture.handle.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                               bitmap.size.x, bitmap.size.y));
        SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.pixels.data(), bitmap.size.x * 4);
        SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
        return texture;
    }

    SDL_Renderer* renderer_;
    std::map<std::pair<const void*, int>, Texture> textures_;
    int paint_ = 0;
};

/// What an object takes over from those above it.
struct Surroundings {
    Affine toPixels;
    Rect rect;
    Rect clip;
    float alpha = 1;
};

}  // namespace

class Painter::Interior {
public:
    explicit Interior(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) != 0) throw std::runtime_error(SDL_GetError());
        software_ = info.flags & SDL_RENDERER_SOFTWARE;
    }

    void Paint() {
        const Rect screen{{0, 0}, Screen::Size()};
        SDL_RenderSetClipRect(renderer_, nullptr);
        // Matches the clip that was just lifted, so SetClip leaves SDL alone until a different one
        // comes.
        clip_ = screen;
        SDL_SetRenderDrawColor(renderer_, kGround.r, kGround.g, kGround.b, kGround.a);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

        const Surroundings view{Screen::WorldToPixels(), Scene::Current().Root().LocalRect(), screen};
        for (SceneObject* layer : LayersInDrawingOrder()) PaintTree(*layer, view);
        textures_.EndPaint();
    }

private:
    // Works out the object's own transform, rectangle, clip and opacity, then paints its graphic
    // before or after its children, as aboveChildren says. An inactive object takes its whole
    // subtree with it.
    void PaintTree(SceneObject& object, const Surroundings& outer) {
        if (!object.IsActive()) return;
        const Placement& placement = object.GetPlacement();
        Surroundings here{outer.toPixels * placement.ToParent(outer.rect), placement.RectIn(outer.rect), outer.clip,
                          outer.alpha};
        Graphic* graphic = nullptr;
        for (Component* component : object.Components()) {
            if (!component->IsRunning()) continue;
            if (auto* found = dynamic_cast<Graphic*>(component)) {
                graphic = found;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(component)) {
                // Multiplies down the tree: a group at 0.5 inside another at 0.5 leaves 0.25.
                here.alpha *= group->Alpha();
            } else if (dynamic_cast<Clip*>(component)) {
                here.clip = here.clip.Intersection(here.toPixels.Bounds(here.rect));
            }
        }
        const Vec2 room = here.clip.Size();
        // The children would inherit this clip and opacity, so with less than a pixel of room, or
        // nothing to show, the whole subtree is skipped.
        if (here.alpha <= 0 || room.x < 1 || room.y < 1) return;
        const auto paintOwn = [&] { PaintGraphic(*graphic, here); };
        // Guarded for each graphic, so that one that throws is logged and the rest of the tree is
        // still painted.
        if (graphic && !graphic->aboveChildren) Guarded(paintOwn);
        for (int i = 0; i < object.ChildCount(); ++i) PaintTree(object.Child(i), here);
        if (graphic && graphic->aboveChildren) Guarded(paintOwn);
    }

    void PaintGraphic(Graphic& graphic, const Surroundings& here) {
        const Mesh& mesh = graphic.GetMesh();
        const Color tint = graphic.Tint() * kWhite.WithAlpha(here.alpha);
        // Also true of a mesh without vertices. Returning here spares the clip change and the
        // rasterising of a picture nobody would see.
        if (std::ranges::none_of(mesh.vertices, [&](const Vertex& v) { return v.color.a * tint.a > 0; })) return;
        SetClip(here.clip);

        // Whole pixels keep pictures sharp at rest, and are much the fastest in software. On a GPU, what is being
        // scaled looks smoother without.
        Affine toPixels = here.toPixels;
        const bool snaps = software_ || std::abs(toPixels.x.x / Screen::PixelsPerUnit() - 1) < 1e-4f;
        // Local y points up, so the top left corner is at min.x and max.y. One that lands on
        // (10.4, 20.7) shifts the whole mesh by (-0.4, 0.3).
        const Vec2 corner = toPixels({here.rect.min.x, here.rect.max.y});
        if (snaps) toPixels.origin += glm::round(corner) - corner;

        vertices_.clear();
        for (const Vertex& vertex : mesh.vertices) {
            const Vec2 at = toPixels(vertex.position);
            // Texture rows count from the top, the mesh's v from the bottom.
            vertices_.push_back({{at.x, at.y}, ToBytes(vertex.color * tint), {vertex.uv.x, 1 - vertex.uv.y}});
        }

        const Texture* picture =
            mesh.sprite ? &textures_.Of(mesh.sprite, mesh.spriteSize * Screen::PixelsPerUnit()) : nullptr;
        if (!IsAllQuads(mesh)) return DrawTriangles(picture, vertices_, mesh.indices);
        for (std::size_t quad = 0; quad < vertices_.size() / 4; ++quad) {
            // Glyph n belongs to quad n; quads past the last glyph take the picture, or plain
            // colour without one.
            const Texture* texture = quad < mesh.glyphs.size() ? &textures_.Of(mesh.glyphs[quad]) : picture;
            const auto corners = std::span(vertices_).subspan(quad * 4, 4);
            snaps&& IsUpright(corners) ? Blit(texture, corners) : DrawTriangles(texture, corners, kQuadIndices);
        }
    }

    static constexpr int kQuadIndices[] = {0, 1, 2, 2, 3, 0};

    // Whether each four vertices make one quad in the fixed index pattern. Index 7, for example,
    // must be 7 / 6 * 4 + kQuadIndices[1] = 5.
    static bool IsAllQuads(const Mesh& mesh) {
        if (mesh.indices.size() * 4 != mesh.vertices.size() * 6) return false;
        for (int i = 0; i < std::ssize(mesh.indices); ++i)
            if (mesh.indices[i] != i / 6 * 4 + kQuadIndices[i % 6]) return false;
        return true;
    }

    /// Not turned, not mirrored and of one colour.
    static bool IsUpright(std::span<const SDL_Vertex> quad) {
        const SDL_FPoint a = quad[0].position, b = quad[1].position, c = quad[2].position, d = quad[3].position;
        const auto sameColor = [&](const SDL_Vertex& v) { return SDL_memcmp(&v.color, &quad[0].color, 4) == 0; };
        // Corner 1 is then the top left and corner 3 the bottom right, on the screen and in the
        // texture, which Blit relies on.
        return a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y && b.x <= d.x && b.y <= d.y &&
               quad[1].tex_coord.x <= quad[3].tex_coord.x && quad[1].tex_coord.y <= quad[3].tex_coord.y &&
               std::ranges::all_of(quad, sameColor);
    }

    void Blit(const Texture* texture, std::span<const SDL_Vertex> quad) {
        const auto point = [](SDL_FPoint p) { return Vec2{p.x, p.y}; };
        const SDL_Rect to = ToPixelRect(point(quad[1].position), point(quad[3].position));
        const SDL_Color color = quad[0].color;
        // Rounding can leave nothing to fill: 3.1 to 3.4 becomes 3 to 3.
        if (SDL_RectEmpty(&to)) return;
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(renderer_, &to);
            return;
        }
        const SDL_Rect from =
            ToPixelRect(point(quad[1].tex_coord) * texture->size, point(quad[3].tex_coord) * texture->size);
        Modulate(*texture, color);
        SDL_RenderCopy(renderer_, texture->handle.get(), &from, &to);
    }

    void DrawTriangles(const Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
        // SDL takes a null texture as plain colour, so a texture that could not be made would show
        // as a solid shape.
        if (texture && !texture->handle) return;
        // The vertices carry the colour here, and the texture may still hold what an earlier Blit
        // set.
        if (texture) Modulate(*texture, ToBytes(kWhite));
        SDL_RenderGeometry(renderer_, texture ? texture->handle.get() : nullptr, vertices.data(), std::ssize(vertices),
                           indices.data(), std::ssize(indices));
    }

    static void Modulate(const Texture& texture, SDL_Color color) {
        SDL_SetTextureColorMod(texture.handle.get(), color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture.handle.get(), color.a);
    }

    void SetClip(const Rect& clip) {
        if (std::exchange(clip_, clip) == clip) return;
        const SDL_Rect pixels = ToPixelRect(clip.min, clip.max);
        SDL_RenderSetClipRect(renderer_, &pixels);
    }

    SDL_Renderer* renderer_;
    TextureCache textures_;
    bool software_;
    Rect clip_;
    std::vector<SDL_Vertex> vertices_;
};

Painter::Painter(SDL_Renderer* renderer) : interior_(std::make_unique<Interior>(renderer)) {}
Painter::~Painter() = default;

void Painter::Paint() {
    interior_->Paint();
}

}  // namespace tessaline
