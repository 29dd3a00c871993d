#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/Bitmap.h"

namespace tessaline {

/// Draws the scene in software into memory, at the screen's size. It needs no window.
class Camera {
public:
    Camera();
    ~Camera();

    void Paint();
    /// Both paint first.
    Bitmap Capture();
    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file);

private:
    struct Film;

    std::unique_ptr<Film> film_;
};

}  // namespace tessaline
