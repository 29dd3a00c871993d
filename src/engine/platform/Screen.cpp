/*
 * Keeps the window's size in pixels and derives the scale and the mappings between world and
 * pixels from it on each call. Also holds the frame pacing and the flag that asks for a redraw.
 */
#include "engine/platform/Screen.h"

#include "engine/Engine.h"

namespace tessaline {
namespace {

Vec2i size{1, 1};
bool invalid = true;

constexpr int kUsualFrameRate = 60;

struct Pacing {
    int frameRate = kUsualFrameRate;
    bool verticalSync = true;
};

}  // namespace

Vec2i Screen::Size() {
    return size;
}

void Screen::Resize(Vec2i pixels) {
    // At least one pixel each way, or PixelsPerUnit could be 0, and other methods divide by it.
    size = glm::max(pixels, 1);
    Scene::Current().Root().SetSize(WorldRect().Size());
    Invalidate();
}

float Screen::DotsPerInch() {
    return Engine::Current().device.dotsPerInch;
}

float Screen::PixelsPerUnit() {
    const Vec2 fit = Vec2(size) / kReferenceSize;
    // The smaller ratio lets the whole reference fit: 1080 by 960 pixels give 1 and 0.5, so 0.5,
    // and a world of 2160 by 1920 units.
    return std::min(fit.x, fit.y);
}

Rect Screen::WorldRect() {
    const Vec2 half = Vec2(size) / (2 * PixelsPerUnit());
    return {-half, half};
}

Affine Screen::WorldToPixels() {
    return Affine::From(Vec2(size) * 0.5f, 0, Vec2{1, -1} * PixelsPerUnit());
}

Vec2 Screen::ToWorld(Vec2 pixels) {
    return (pixels - Vec2(size) * 0.5f) * Vec2{1, -1} / PixelsPerUnit();
}

int Screen::TargetFrameRate() {
    return Engine::Local<Pacing>().frameRate;
}

void Screen::SetTargetFrameRate(int rate) {
    Engine::Local<Pacing>().frameRate = rate > 0 ? rate : kUsualFrameRate;
}

bool Screen::VerticalSync() {
    return Engine::Local<Pacing>().verticalSync;
}

void Screen::SetVerticalSync(bool on) {
    Engine::Local<Pacing>().verticalSync = on;
}

void Screen::Invalidate() {
    invalid = true;
}

bool Screen::TakeInvalidation() {
    // Cleared as it is read, so an Invalidate during the paint that follows asks for another
    // frame.
    return std::exchange(invalid, false);
}

}  // namespace tessaline
