#include "engine/assets/Bitmap.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace tessaline {

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
    using Owned = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    const Owned original(surface, SDL_FreeSurface);
    const Owned argb(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr,
                     SDL_FreeSurface);
    if (!argb) throw std::runtime_error(SDL_GetError());

    Bitmap bitmap{{argb->w, argb->h}, std::vector<std::uint32_t>(argb->w * argb->h)};
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(bitmap.pixels.data() + y * argb->w, static_cast<char*>(argb->pixels) + y * argb->pitch,
                    argb->w * 4);
    return bitmap;
}

Bitmap Bitmap::Cut(Vec2i corner, Vec2i extent) const {
    Bitmap part{extent, std::vector<std::uint32_t>(extent.x * extent.y)};
    const Vec2i from = glm::max(corner, 0), to = glm::min(corner + extent, size);
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) part.pixels[(y - corner.y) * extent.x + x - corner.x] = At(x, y);
    return part;
}

}  // namespace tessaline
