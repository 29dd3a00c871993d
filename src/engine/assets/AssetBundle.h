#pragma once

#include <algorithm>
#include <map>

#include "engine/assets/Resources.h"

namespace tessaline {

/// A zip file of assets, which a download can replace. What has been loaded from it outlives it.
class AssetBundle {
public:
    /// `location` is a file's path, or "jar:file://<package>!/<path in the package>". None for a missing or damaged
    /// bundle.
    static std::shared_ptr<AssetBundle> Open(std::string_view location);

    /// In lower case and with their extensions, sorted.
    std::vector<std::string> AssetPaths() const;

    /// By its listed path, or by its bare file name with or without the extension, in any letter case. None when there
    /// is no such asset of this kind; a faulty one is logged and counts as none.
    template <AssetType T>
    Asset<T> Load(std::string_view name) const {
        auto file = Find(name, T::kExtensions);
        try {
            return file ? std::make_shared<T>(std::move(*file)) : nullptr;
        } catch (const std::runtime_error& error) {
            Report(error);
            return nullptr;
        }
    }

private:
    std::optional<AssetFile> Find(std::string_view name, std::span<const std::string_view> extensions) const;
    static void Report(const std::runtime_error& error);

    std::map<std::string, std::string> entries_;
};

}  // namespace tessaline
