/*
 * Finds, decodes and caches the files behind resource paths. Load answers from the cache when it
 * can; otherwise FindFile reads the bytes and the caller's decoder builds the asset. Decoders may
 * call Load again for assets they refer to, so the keys still being decoded are tracked and a
 * circle ends in an exception instead of endless recursion.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <set>

#include "engine/Engine.h"
#include "engine/assets/Template.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace tessaline {
namespace {

namespace fs = std::filesystem;

// The type is part of the key, so one .json path can be held as a TextAsset and as a Template at
// once.
struct Cache {
    using Key = std::pair<std::type_index, std::string>;

    std::map<Key, Asset<void>> assets;
    std::set<Key> loading;
};

std::vector<fs::path> Roots() {
    const fs::path& extra = Engine::Current().device.extraAssets;
    const fs::path own = Application::PackageFolder() / "assets";
    return extra.empty() ? std::vector{own} : std::vector{extra, own};
}

std::optional<AssetFile> FindFile(const std::string& path, std::span<const std::string_view> extensions) {
    // Roots go before extensions: with {".json", ".prefab"}, a .prefab in the extra folder wins
    // over a .json in the package.
    for (const fs::path& root : Roots()) {
        for (const std::string_view extension : extensions) {
            const auto file = PathInside(root, path + std::string(extension));
            if (auto bytes = file ? ReadFile(*file) : std::nullopt)
                return AssetFile{path, std::string(extension), std::move(*bytes)};
        }
    }
    return std::nullopt;
}

}  // namespace

Asset<void> Resources::Load(std::type_index type, std::string_view path, Extensions extensions, Decoder decode) {
    Cache& cache = Engine::Local<Cache>();
    const Cache::Key key{type, path};
    if (const auto cached = cache.assets.find(key); cached != cache.assets.end()) return cached->second;

    auto file = FindFile(key.second, extensions);
    // A miss is not cached, so the next call searches the disk again.
    if (!file) return nullptr;
    if (!cache.loading.insert(key).second) throw std::runtime_error("\"" + key.second + "\" refers back to itself");
    try {
        auto asset = decode(std::move(*file));
        cache.loading.erase(key);
        return cache.assets[key] = std::move(asset);
    } catch (...) {
        // Without this, a later try at a faulty asset would be reported as a circle.
        cache.loading.erase(key);
        throw;
    }
}

std::vector<std::string> Resources::List(std::string_view folder, Extensions extensions) {
    // Sorts the paths, and merges one that occurs in both roots or with two extensions.
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        // With an error code, a folder that a root lacks gives an empty range instead of an
        // exception.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing))
            if (std::ranges::count(extensions, entry.path().extension().string()))
                paths.insert(entry.path().lexically_relative(root).replace_extension().string());
    }
    return {paths.begin(), paths.end()};
}

void Resources::ReleaseUnused() {
    // Templates stay: fields refer to them by handle, which holds nothing.
    std::erase_if(Engine::Local<Cache>().assets, [](const auto& entry) {
        // A count of 1 is the cache's own reference.
        return entry.second.use_count() == 1 && entry.first.first != typeid(Template);
    });
}

}  // namespace tessaline
