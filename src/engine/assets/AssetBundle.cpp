#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/platform/Utf8.h"

namespace tessaline {
namespace {

// A small download could otherwise unpack to any size.
constexpr zip_uint64_t kMostBytes = 256 << 20;

std::string FilePath(std::string_view location) {
    constexpr std::string_view kInPackage = "jar:file://";
    if (!location.starts_with(kInPackage)) return std::string(location);
    // Here the package is a plain folder.
    std::string path(location.substr(kInPackage.size()));
    if (const std::size_t mark = path.find("!/assets/"); mark != std::string::npos) path.erase(mark, 1);
    return path;
}

std::optional<std::string> Unpack(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!file) return std::nullopt;
    // One byte more than there is: the checksum is only checked on reaching the end.
    std::string bytes(entry.size + 1, '\0');
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(entry.size)) return std::nullopt;
    if (zip_fread(file.get(), &bytes.back(), 1) != 0) return std::nullopt;
    bytes.pop_back();
    return bytes;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string_view location) {
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(FilePath(location).c_str(), ZIP_RDONLY, nullptr),
                                                           zip_discard);
    if (!archive) return nullptr;

    auto bundle = std::make_shared<AssetBundle>();
    zip_uint64_t room = kMostBytes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), i, 0, &entry) != 0 || entry.size > room) return nullptr;
        if (std::string_view(entry.name).ends_with('/')) continue;
        auto bytes = Unpack(archive.get(), entry);
        if (!bytes) return nullptr;
        room -= entry.size;
        bundle->entries_[LowerAscii(entry.name)] = std::move(*bytes);
    }
    return bundle;
}

std::vector<std::string> AssetBundle::AssetPaths() const {
    std::vector<std::string> paths;
    paths.reserve(entries_.size());
    for (const auto& [path, bytes] : entries_) paths.push_back(path);
    return paths;
}

std::optional<AssetFile> AssetBundle::Find(std::string_view name, std::span<const std::string_view> extensions) const {
    const std::string wanted = LowerAscii(name);
    const bool isListed = entries_.contains(wanted);
    for (const auto& [listed, bytes] : entries_) {
        std::filesystem::path path = listed;
        const std::string extension = path.extension();
        const bool named = isListed ? listed == wanted : path.filename() == wanted || path.stem() == wanted;
        if (named && std::ranges::count(extensions, extension))
            return AssetFile{path.replace_extension(), extension, bytes};
    }
    return std::nullopt;
}

void AssetBundle::Report(const std::runtime_error& error) {
    Log::Error(error.what());
}

}  // namespace tessaline
