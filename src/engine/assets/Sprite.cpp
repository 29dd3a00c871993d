/*
 * Learns a picture's size when it is built, and makes a bitmap afresh at each call of Rasterise.
 * An SVG's size and border are read from its text, while a PNG has to be decoded once to be
 * measured. The file's bytes stay in memory because every later bitmap is made from them.
 */
#include "engine/assets/Sprite.h"

#include <SDL_image.h>
#include <re2/re2.h>

#include <algorithm>

namespace tessaline {
namespace {

constexpr float kLongestSide = 4096;

SDL_RWops* Stream(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

Sprite::Sprite(AssetFile file) : file_(std::move(file)) {
    if (IsVector()) {
        static const RE2 width(R"re(<svg[^>]*\swidth="([0-9.]+)(?:px)?")re");
        static const RE2 height(R"re(<svg[^>]*\sheight="([0-9.]+)(?:px)?")re");
        static const RE2 slice(R"re(<svg[^>]*\sdata-slice="(\d+) (\d+) (\d+) (\d+)")re");
        // The <svg> tag must state its sizes within the first 1024 bytes.
        const re2::StringPiece head = re2::StringPiece(file_.bytes).substr(0, 1024);
        RE2::PartialMatch(head, width, &size_.x);
        RE2::PartialMatch(head, height, &size_.y);
        RE2::PartialMatch(head, slice, &border_.x, &border_.y, &border_.z, &border_.w);
    } else {
        // A PNG ignores the width, so 0 will do.
        size_ = Rasterise(0).size;
    }
    if (std::min(size_.x, size_.y) < 1 || std::max(size_.x, size_.y) > 4 * kLongestSide)
        throw std::runtime_error(file_.path + file_.extension + " has no usable width and height");
}

// With a size of 100 x 50 and a border of 10, 5, 20, 5, this is (0.1, 0.1) to (0.8, 0.9).
Rect Sprite::InnerUv() const {
    return {Vec2{border_.x, border_.y} / size_, 1.f - Vec2{border_.z, border_.w} / size_};
}

int Sprite::BestWidth(Vec2 pixels) const {
    if (!IsVector()) return static_cast<int>(size_.x);
    // The axis that needs more detail decides: 100 x 50 units shown at 200 x 150 pixels want
    // scales 2 and 3, so the width is 300. The cap keeps the longer side within kLongestSide, and
    // glm::abs lets mirrored, negative sizes count.
    const Vec2 wanted = glm::abs(pixels) / size_;
    const float scale = std::min(std::max(wanted.x, wanted.y), kLongestSide / std::max(size_.x, size_.y));
    return std::max(1, static_cast<int>(std::lround(size_.x * scale)));
}

Bitmap Sprite::Rasterise(int width) const {
    // The stream reads file_.bytes in place; SDL gives none for zero bytes.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(Stream(file_.bytes), SDL_RWclose);
    if (!stream) throw std::runtime_error(file_.path + file_.extension + " is empty");
    if (!IsVector()) return Bitmap::Adopt(IMG_LoadPNG_RW(stream.get()));
    // Cut to size: the rasteriser rounds up, and one pixel too many would blur the whole picture.
    const Vec2i size{width, std::max(1L, std::lround(width * size_.y / size_.x))};
    Bitmap bitmap = Bitmap::Adopt(IMG_LoadSizedSVG_RW(stream.get(), width, 0));
    return bitmap.size == size ? std::move(bitmap) : bitmap.Cut({0, 0}, size);
}

}  // namespace tessaline
