#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Geometry.h"

struct SDL_Surface;

namespace tessaline {

/// Pixels as 0xAARRGGBB, row by row from the top.
struct Bitmap {
    Vec2i size;
    std::vector<std::uint32_t> pixels;

    /// Takes over the surface and frees it. Throws std::runtime_error with SDL's reason when there is none.
    static Bitmap Adopt(SDL_Surface* surface);

    std::uint32_t At(int x, int y) const { return pixels[y * size.x + x]; }
    /// What lies outside this bitmap comes out clear.
    Bitmap Cut(Vec2i corner, Vec2i extent) const;
};

}  // namespace tessaline
