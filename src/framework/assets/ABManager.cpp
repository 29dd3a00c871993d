/*
 * Finds and caches asset bundles, and resolves loose asset names to the bundle that lists them.
 * LoadAssetBundle fills both maps of Bundles, and FindListed searches the path map for
 * LoadResource, which then loads by the exact path and bundle name. An asset is therefore found by
 * name alone only after its bundle has been loaded.
 */
#include "framework/assets/ABManager.h"

#include "engine/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/effects/AnimationClip.h"
#include "engine/effects/SkeletonData.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Utf8.h"

namespace tessaline {
namespace {

struct Bundles {
    std::map<std::string, std::shared_ptr<AssetBundle>> DicAssetBundle;
    /// Each asset's path to the name of the bundle loaded last that lists it.
    std::map<std::string, std::string> listAssets;
};

// In order of preference. Other types get one empty extension, so that FindListed still tries the
// bare name.
std::vector<std::string> DefaultExtensions(std::type_index type) {
    if (type == typeid(Template)) return {".prefab"};
    if (type == typeid(Sprite)) return {".png", ".svg"};
    if (type == typeid(AudioClip)) return {".mp3"};
    if (type == typeid(AnimationClip)) return {".anim"};
    if (type == typeid(TextAsset)) return {".json"};
    if (type == ABManager::TypeSkeletonAsset) return {".asset"};
    return {""};
}

std::shared_ptr<AssetBundle> OpenBundle(const std::string& name) {
    // This check covers the package as well, since the same name is appended to its path below.
    const auto downloaded = PathInside(Application::DataFolder(), name);
    if (!downloaded) return nullptr;
    // Taking the error code keeps a failed lookup from throwing; it counts as not downloaded.
    std::error_code missing;
    const bool isDownloaded = std::filesystem::is_regular_file(*downloaded, missing);
    return AssetBundle::Open(isDownloaded ? downloaded->string() : ABManager::GetStreamingAssetsPath() + name);
}

}  // namespace

const std::type_index ABManager::TypeSkeletonAsset = typeid(SkeletonData);

std::shared_ptr<AssetBundle> ABManager::LoadAssetBundle(const std::string& assetBundleName) {
    auto& [DicAssetBundle, listAssets] = Engine::Local<Bundles>();
    if (const auto cached = DicAssetBundle.find(assetBundleName); cached != DicAssetBundle.end()) return cached->second;

    const auto bundle = OpenBundle(assetBundleName);
    // A failure is not cached, so a later call tries again and can find a bundle downloaded since.
    if (!bundle) return nullptr;
    for (const std::string& path : bundle->AssetPaths()) listAssets[path] = assetBundleName;
    return DicAssetBundle[assetBundleName] = bundle;
}

void ABManager::UnLoadResource(const std::string& assetBundleName) {
    auto& [DicAssetBundle, listAssets] = Engine::Local<Bundles>();
    // The extracted node keeps the bundle alive while its paths are read.
    const auto cached = DicAssetBundle.extract(assetBundleName);
    if (!cached) return;
    for (const std::string& path : cached.mapped()->AssetPaths()) listAssets.erase(path);
    Resources::ReleaseUnused();
}

std::string ABManager::GetStreamingAssetsPath() {
    // Android's form for a file inside the package. Names are appended directly, hence the final
    // slash.
    return "jar:file://" + Application::PackageFolder().string() + "!/assets/";
}

// For a Sprite, "UI/Icon" is tried as "ui/icon.png", "assets/ui/icon.png" and
// "assets/resources/ui/icon.png", then the same with ".svg". Only the asked name is lowered, so a
// listed path must be in lower case to match.
std::optional<ABManager::Listing> ABManager::FindListed(const std::string& assetName, std::type_index type) {
    const auto& listAssets = Engine::Local<Bundles>().listAssets;
    const bool isComplete = std::filesystem::path(assetName).has_extension();
    for (const std::string& extension : isComplete ? std::vector<std::string>{""} : DefaultExtensions(type)) {
        for (const char* folder : {"", "assets/", "assets/resources/"}) {
            const auto listed = listAssets.find(folder + LowerAscii(assetName) + extension);
            if (listed != listAssets.end()) return Listing{listed->first, listed->second};
        }
    }
    return std::nullopt;
}

}  // namespace tessaline
