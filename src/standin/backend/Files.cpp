/*
 * Makes downloads on demand: a large sample computed from byte positions, and zip bundles of SVG
 * tiles packed in memory. FindFile matches the path and returns a size with a function that reads
 * any range. For a bundle, Pack draws each tile, adds it to an archive, closes the archive and
 * reads the finished bytes back.
 */
#include "standin/backend/Files.h"

#include <fmt/core.h>
#include <zip.h>

#include <array>
#include <cstdint>
#include <memory>

namespace tessaline::standin::backend {
namespace {

// 16 MiB, or 16,777,216 bytes. They are computed as they are read, so the whole is never held
// here.
constexpr std::size_t kSampleSize = 16 << 20;

/// A mosaic of 9 × 9 stones, symmetric both ways. `quarter` is its top left, each digit an index into `glazes`.
struct Tile {
    std::string_view name;
    std::array<std::string_view, 4> glazes;
    // Five rows of five digits, each from 0 to 3 to stay within `glazes`. The last row and column
    // are the tile's centre lines and are not doubled.
    std::array<std::string_view, 5> quarter;
};

struct Bundle {
    std::string_view name;
    std::array<Tile, 3> tiles;
};

constexpr Bundle kBundles[] = {
    {"garden",
     {{{"rose", {"#fbeedb", "#f29bab", "#d2436b", "#4f9d72"}, {"33000", "30011", "00112", "01122", "01221"}},
       {"sunflower", {"#2f7d8c", "#ffd35c", "#f29e38", "#6b3b26"}, {"00001", "01101", "01212", "00133", "11233"}},
       {"clover", {"#f3f1d8", "#8fcb7a", "#2f8a58", "#f2c14e"}, {"01100", "12210", "12220", "01221", "00013"}}}}},
    {"harbour",
     {{{"compass", {"#24407a", "#6fa8dc", "#fbeedb", "#e8604c"}, {"10002", "00002", "00112", "00122", "22223"}},
       {"lagoon", {"#14707f", "#35b0b0", "#a5e6d7", "#fff6df"}, {"00012", "00121", "01210", "12103", "21033"}},
       {"lantern", {"#4a2f73", "#c8558a", "#f9a03f", "#fff0b8"}, {"21000", "10001", "00012", "00123", "01233"}}}}},
};

// Stones are 18 wide and start every 20 units from 11, so the ninth covers 171 to 189 and leaves
// the same margin of 11 on the far side.
std::string DrawTile(const Tile& tile) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">)"
                      R"(<rect width="200" height="200" rx="18" fill="#1b2547"/>)";
    // Folds 0 to 8 onto 0 to 4: 5 becomes 3 and 8 becomes 0, while 4 stays the middle.
    const auto mirrored = [](std::size_t index) { return index < 5 ? index : 8 - index; };
    for (std::size_t row = 0; row < 9; ++row) {
        // One column across shifts the opacity's remainder by 2 and one row down by 3, modulo 5,
        // so stones side by side differ: the first is 1.0 and the one to its right 0.94.
        for (std::size_t column = 0; column < 9; ++column) {
            const auto glaze = static_cast<std::size_t>(tile.quarter[mirrored(row)][mirrored(column)] - '0');
            // No two neighbours take the glaze quite alike, and each has a glint along its top.
            svg += fmt::format(
                R"(<rect x="{0}" y="{1}" width="18" height="18" rx="4" fill="{2}" opacity="{3}"/>)"
                R"(<path d="M{0} {1}m4 3h10" stroke="#fff" stroke-width="2" stroke-linecap="round" opacity="0.25"/>)",
                11 + 20 * column, 11 + 20 * row, tile.glazes[glaze],
                static_cast<double>(100 - (row * 3 + column * 7) % 5 * 3) / 100);
        }
    }
    return svg + "</svg>\n";
}

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Cannot pack the bundle");
}

using ZipSource = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

/// `picture` is read only when the archive is closed.
void AddPicture(zip_t* archive, const Tile& tile, const std::string& picture) {
    // The DOS date format: years since 1980 from bit 9, the month from bit 5, then the day, here 1
    // January 2024. Without a fixed date the archive's bytes would change with the time of
    // packing.
    constexpr zip_uint16_t kFixedDate = (2024 - 1980) << 9 | 1 << 5 | 1;
    // The final 0 leaves the picture's memory with the caller. libzip takes over the source only
    // when zip_file_add succeeds; until then the smart pointer has to free it.
    ZipSource source(zip_source_buffer(archive, picture.data(), picture.size(), 0), zip_source_free);
    const zip_int64_t index =
        zip_file_add(archive, fmt::format("assets/tiles/{}.svg", tile.name).c_str(), source.get(), 0);
    Check(index >= 0);
    std::ignore = source.release();  // The archive's now.
    Check(zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, kFixedDate, 0) == 0);
}

std::string ReadAll(zip_source_t* source) {
    zip_stat_t stat;
    Check(zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0);
    std::string bytes(stat.size, '\0');
    // One read must deliver everything; a short count or an error of -1 fails the check.
    Check(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

std::string Pack(const Bundle& bundle) {
    const ZipSource memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // zip_discard drops the archive without writing it, which is what should happen if a step
    // below throws.
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
    // Checked before the extra reference is taken: a failed open leaves the source to `memory`
    // alone, which frees it once.
    Check(archive != nullptr);
    zip_source_keep(memory.get());  // Or it would go with the archive.

    // Lives until after zip_close, which is when libzip reads the pictures. The fixed array also
    // keeps each string in place, so the pointers already handed over stay valid.
    std::array<std::string, std::tuple_size_v<decltype(Bundle::tiles)>> pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i] = DrawTile(bundle.tiles[i]);
        AddPicture(archive.get(), bundle.tiles[i], pictures[i]);
    }
    // A failed close leaves the archive open, so it is still discarded when the check throws.
    Check(zip_close(archive.get()) == 0);
    std::ignore = archive.release();  // Closing freed it.
    return ReadAll(memory.get());
}

/// Scrambled by position, so that a download resumed at the wrong place shows.
std::string ReadSample(std::size_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    // Each byte depends only on its own offset: the product is cut to 32 bits and its top 8 are
    // kept. Offset 0 gives 0x00, 1 gives 0x9e and 2 gives 0x3c, wherever the read began.
    for (char& byte : bytes) byte = static_cast<char>(static_cast<std::uint32_t>(offset++ * 2654435761U) >> 24);
    return bytes;
}

}  // namespace

std::vector<std::string_view> BundleNames() {
    std::vector<std::string_view> names;
    for (const Bundle& bundle : kBundles) names.push_back(bundle.name);
    return names;
}

std::optional<Download> FindFile(std::string_view path) {
    if (path == "/files/sample.bin") return Download{kSampleSize, ReadSample};
    for (const Bundle& bundle : kBundles) {
        // Only the prefix and the last segment are compared, so the package in between does not
        // affect which bundle is found.
        if (!path.starts_with("/uploadfiles/") || path.substr(path.rfind('/') + 1) != bundle.name) continue;
        const std::string bytes = Pack(bundle);
        // The function owns a copy of the packed bytes, so it outlives this call and each range
        // comes from the same archive. A range that runs past the end is cut short.
        return Download{bytes.size(),
                        [bytes](std::size_t offset, std::size_t count) { return bytes.substr(offset, count); }};
    }
    return std::nullopt;
}

}  // namespace tessaline::standin::backend
