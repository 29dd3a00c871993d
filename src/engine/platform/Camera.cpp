/*
 * Paints the scene with an SDL software renderer into a surface in memory, which is then copied
 * for Capture or written out by SavePng.
 */
#include "engine/platform/Camera.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/platform/Painter.h"
#include "engine/platform/Screen.h"

namespace tessaline {

// The order of the members matters: the renderer draws into the surface and the painter uses the
// renderer, so each is built after what it needs and destroyed before it.
struct Camera::Film {
    Vec2i size = Screen::Size();
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer};
    Painter painter{renderer.get()};
};

Camera::Camera() = default;
Camera::~Camera() = default;

void Camera::Paint() {
    // The film is kept between paints and made anew only when the screen's size has changed.
    if (!film_ || film_->size != Screen::Size()) film_ = std::make_unique<Film>();
    film_->painter.Paint();
    // SDL may hold drawing commands back in a batch, and the surface is read directly afterwards.
    SDL_RenderFlush(film_->renderer.get());
}

Bitmap Camera::Capture() {
    Paint();
    return Bitmap::Adopt(SDL_DuplicateSurface(film_->surface.get()));
}

void Camera::SavePng(const std::filesystem::path& file) {
    Paint();
    if (IMG_SavePNG(film_->surface.get(), file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

}  // namespace tessaline
