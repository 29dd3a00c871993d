#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "engine/assets/AssetBundle.h"
#include "engine/scene/Component.h"

namespace tessaline {

/// Keeps the asset bundles of this run, and knows which of them holds an asset. Every miss gives none, without a
/// message. Main thread only.
class ABManager : public Component {
public:
    static const std::type_index TypeSkeletonAsset;

    /// From the data folder if a download has put it there, else from the package; read once until it is unloaded. The
    /// name may have folder parts, but not leave the folder.
    static std::shared_ptr<AssetBundle> LoadAssetBundle(const std::string& assetBundleName);
    /// The assets already taken from the bundle stay good.
    static void UnLoadResource(const std::string& assetBundleName);
    static std::string GetStreamingAssetsPath();

    /// From the bundle loaded last that lists the path, which may leave out its extension and a leading "assets/" or
    /// "assets/resources/". Else the built-in resource, unless the path begins with "Assets".
    template <AssetType T>
    static Asset<T> LoadResource(const std::string& assetName) {
        if (const auto listed = FindListed(assetName, typeid(T))) return LoadResource<T>(listed->path, listed->bundle);
        return assetName.starts_with("Assets") ? nullptr : Resources::Load<T>(assetName);
    }

    template <AssetType T>
    static Asset<T> LoadResource(const std::string& assetName, const std::string& assetBundleName) {
        const auto bundle = LoadAssetBundle(assetBundleName);
        return bundle ? bundle->Load<T>(assetName) : nullptr;
    }

private:
    struct Listing {
        std::string path, bundle;
    };

    static std::optional<Listing> FindListed(const std::string& assetName, std::type_index type);
};

}  // namespace tessaline
