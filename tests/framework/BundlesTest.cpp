/*
 * Loads asset bundles, which are zip archives, through ABManager, from the package and from the
 * data folder. Download writes an archive under a bundle's name; the tests then load, look up and
 * unload by that name. They settle which bundle wins when names or paths collide, how a path is
 * searched, and what a bad name or file gives. ABManager is used through static calls, so what is
 * loaded under a name stays until it is unloaded.
 */
#include <zip.h>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/effects/SkeletonData.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "framework/assets/ABManager.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

class Bundles : public AppTest {
protected:
    Bundles() { Launch("Blank"); }

    /// Puts a bundle where a download would.
    void Download(const std::string& name, const std::map<std::string, std::string>& files) {
        // A name may hold folders, as "a/b" does.
        std::filesystem::create_directories((dataFolder / name).parent_path());
        zip_t* archive = zip_open((dataFolder / name).c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // libzip does not copy these bytes and reads them at zip_close, so `files` must stay alive
        // until then.
        for (const auto& [path, bytes] : files)
            zip_file_add(archive, path.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        ASSERT_EQ(zip_close(archive), 0);
    }

    static std::string TextAt(const std::string& path) {
        const auto asset = ABManager::LoadResource<TextAsset>(path);
        return asset ? asset->text : "none";
    }
};

TEST_F(Bundles, ThePackagedBundleHoldsItsSources) {
    const auto bundle = ABManager::LoadAssetBundle("quorlinsect");
    ASSERT_TRUE(bundle);
    ASSERT_THAT(bundle->AssetPaths(), testing::SizeIs(2));
    for (const std::string& path : bundle->AssetPaths()) {
        const auto source = ReadFile(Application::PackageFolder() / "tools/bundles/quorlinsect" / path);
        // Compares what is drawn, so a source that was changed without packing it again shows up
        // here.
        EXPECT_EQ(ABManager::LoadResource<Sprite>(path)->Rasterise(32).pixels,
                  Sprite({path, ".svg", source.value()}).Rasterise(32).pixels)
            << "run tools/bundles/pack";
    }
    // The case of the letters does not matter for a path in a bundle.
    EXPECT_TRUE(ABManager::LoadResource<Sprite>("Insects/Bee"));
}

TEST_F(Bundles, ADownloadTakesOverOnceTheNameIsUnloaded) {
    const auto packaged = ABManager::LoadAssetBundle("quorlinsect");
    const auto bee = ABManager::LoadResource<Sprite>("bee", "quorlinsect");
    Download("quorlinsect", {{"news.json", "fresh"}});
    // The name is still loaded, so the download does not count yet.
    EXPECT_EQ(ABManager::LoadAssetBundle("quorlinsect"), packaged);

    ABManager::UnLoadResource("quorlinsect");
    // Unloading takes the paths away at once, and they stay away until the name is loaded again.
    EXPECT_FALSE(ABManager::LoadResource<Sprite>("insects/bee"));
    // A sprite taken earlier outlives the unloading of its bundle.
    EXPECT_EQ(bee->Rasterise(16).size.x, 16);
    EXPECT_NE(ABManager::LoadAssetBundle("quorlinsect"), packaged);
    EXPECT_EQ(TextAt("news"), "fresh");
}

TEST_F(Bundles, APathIsTriedInThreeFoldersAndThenAmongTheResources) {
    Download("a/b", {{"one.json", "bare"},
                     {"assets/one.json", "hidden"},
                     {"assets/two.json", "assets"},
                     {"assets/resources/two.json", "hidden"},
                     {"assets/resources/three.txt", "resources"},
                     {"assets/four.prefab", R"({"name": "Four"})"},
                     {"assets/five.asset", "{}"}});
    ASSERT_TRUE(ABManager::LoadAssetBundle("a/b"));
    // The built-in two.json must lose to the bundle's, while the two spellings of own.json exist
    // among the resources alone.
    for (const char* path : {"two.json", "Assets/own.json", "assets/own.json"}) AddAsset(path, "built in");

    // The bare path comes first, then assets, then assets/resources. As text, "three" finds
    // nothing because the .txt has to be named, and four.prefab is not a text. Of the two
    // spellings of own, the lower-case one is found.
    for (const auto& [path, text] : {std::pair{"ONE", "bare"},
                                     {"two", "assets"},
                                     {"three.txt", "resources"},
                                     {"three", "none"},
                                     {"assets/own", "built in"},
                                     {"Assets/own", "none"},
                                     {"four.prefab", "none"}})
        EXPECT_EQ(TextAt(path), text) << path;
    // The type asked for decides which extension a bare name gets.
    EXPECT_EQ(ABManager::LoadResource<Template>("four")->Root().name, "Four");
    EXPECT_TRUE(ABManager::LoadResource<SkeletonData>("five"));
    EXPECT_FALSE(ABManager::LoadResource<TextAsset>("one.json", ""));
}

TEST_F(Bundles, ASharedPathBelongsToTheLastAndGoesWithEither) {
    for (const char* name : {"first", "second"}) {
        Download(name, {{"shared.json", name}});
        ABManager::LoadAssetBundle(name);
    }
    EXPECT_EQ(TextAt("shared"), "second");
    ABManager::UnLoadResource("first");
    // The path had passed to the second bundle, yet unloading the first removes it.
    EXPECT_EQ(TextAt("shared"), "none");
    // With the bundle named, its own file is still found.
    EXPECT_EQ(ABManager::LoadResource<TextAsset>("shared.json", "second")->text, "second");
}

TEST_F(Bundles, StrayNamesAndDamagedFilesGiveNone) {
    Download("good", {{"a.json", "a"}});
    // Leads out of the data folder and back to a good bundle, and must be refused all the same.
    const std::string roundabout = "../" + dataFolder.Path().filename().string() + "/good";
    // A zip keeps its directory at the end, so the first 60 bytes alone cannot be opened.
    ReplaceFile(dataFolder / "cut", ReadFile(dataFolder / "good")->substr(0, 60));
    for (const std::string& name :
         std::vector<std::string>{dataFolder / "good", roundabout, "../assets/quorlinsect", "cut", "missing"})
        EXPECT_FALSE(ABManager::LoadAssetBundle(name)) << name;

    Download("cut", {{"a.json", "mended"}});
    EXPECT_TRUE(ABManager::LoadAssetBundle("cut")) << "a failure is not remembered";
    // A bundle that does not load is not logged as an error.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tessaline
