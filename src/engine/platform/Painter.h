#pragma once

#include <memory>

struct SDL_Renderer;

namespace tessaline {

/// Draws the scene with an SDL renderer, on the GPU or in software, and keeps the textures it needs for that.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();

    void Paint();

private:
    class Interior;

    std::unique_ptr<Interior> interior_;
};

}  // namespace tessaline
