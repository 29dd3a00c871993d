#include "engine/assets/Font.h"

#include <SDL_ttf.h>

#include <map>

#include "engine/Engine.h"

namespace tessaline {
namespace {

constexpr int kMeasuringSize = 1000;
// Resizing a window asks for every size in turn.
constexpr std::size_t kMostGlyphsKept = 2048;

/// One font file, opened on first need.
class Face {
public:
    /// Without `bytes`, they are read from `file`.
    explicit Face(std::string file, std::optional<std::string> bytes = {})
        : file_(std::move(file)), bytes_(std::move(bytes)) {}
    Face(const Face&) = delete;
    ~Face() {
        if (!font_) return;
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    bool Has(char32_t character) { return TTF_GlyphIsProvided32(AtSize(size_), character); }

    TTF_Font* AtSize(int size) {
        if (!font_) Open();
        if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
        return font_;
    }

private:
    void Open() {
        if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
        font_ = bytes_ ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes_->data(), std::ssize(*bytes_)), true, size_)
                       : TTF_OpenFont(file_.c_str(), size_);
        if (!font_) {
            TTF_Quit();
            throw std::runtime_error("cannot open the font " + file_);
        }
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }

    std::string file_;
    std::optional<std::string> bytes_;
    TTF_Font* font_ = nullptr;
    int size_ = kMeasuringSize;
};

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;

    Metrics(TTF_Font* font, char32_t character) {
        TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, &advance);
    }
};

Font::Glyph Render(TTF_Font* font, char32_t character) {
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255});
    if (!surface) return {std::make_shared<Bitmap>(Bitmap{{1, 1}, {0}}), {0, 0}};
    // The surface is a whole line high; it grows to the left and upward for a glyph that sticks out.
    const Bitmap line = Bitmap::Adopt(surface);
    const Metrics metrics(font, character);
    const Vec2i pen{std::max(0, -metrics.left), std::max(TTF_FontAscent(font), metrics.top)};

    Vec2i min = line.size, max{0, 0};
    for (int y = 0; y < line.size.y; ++y) {
        for (int x = 0; x < line.size.x; ++x) {
            if (line.At(x, y) >> 24 == 0) continue;
            min = glm::min(min, Vec2i{x, y});
            max = glm::max(max, Vec2i{x, y});
        }
    }
    // A clear margin keeps the edges soft when the glyph is scaled or turned.
    const Vec2i corner = glm::min(min, max) - 1;
    Bitmap ink = line.Cut(corner, max - corner + 2);
    for (std::uint32_t& pixel : ink.pixels) pixel |= 0xFFFFFF;
    return {std::make_shared<Bitmap>(std::move(ink)), {corner.x - pen.x, pen.y - corner.y}};
}

}  // namespace

struct Font::Interior {
    Face primary{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"};
    Face fallback{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
    std::map<char32_t, float> advances;
    std::map<std::pair<char32_t, int>, Glyph> glyphs;

    Face& FaceOf(char32_t character) { return primary.Has(character) ? primary : fallback; }
};

Font::Font() : interior_(std::make_unique<Interior>()) {}

Font::Font(AssetFile file)
    : interior_(new Interior{.primary = Face(file.path + file.extension, std::move(file.bytes))}) {
    interior_->primary.AtSize(kMeasuringSize);  // A faulty file fails here, and not at every drawing.
}

Font::~Font() = default;

Font& Font::Default() {
    return Engine::Local<Font>();
}

float Font::Advance(char32_t character) const {
    if (character < U' ') return 0;
    auto [entry, isNew] = interior_->advances.try_emplace(character);
    if (isNew) entry->second = Metrics(interior_->FaceOf(character).AtSize(kMeasuringSize), character).advance;
    return entry->second / kMeasuringSize;
}

Font::Glyph Font::Rasterise(char32_t character, int pixelSize) const {
    auto& glyphs = interior_->glyphs;
    if (const auto kept = glyphs.find({character, pixelSize}); kept != glyphs.end()) return kept->second;
    if (glyphs.size() >= kMostGlyphsKept) glyphs.clear();
    return glyphs[{character, pixelSize}] = Render(interior_->FaceOf(character).AtSize(pixelSize), character);
}

}  // namespace tessaline
