/*
 * Exercises how the SDK settings are loaded, read and changed. Prepare() starts a run, loading
 * VorlanSettings.json from the package into one Settings instance, which Config then reads. Set()
 * changes that instance until the next Prepare(), so a test adds its asset first and prepares
 * afterwards.
 */
#include "sdk/VorlanSettings.h"

#include "sdk/Config.h"
#include "support/AppTest.h"

namespace tessaline::VorlanSDK {
namespace {

using Settings = VorlanSettings;
using VorlanSettingsTest = AppTest;

TEST_F(VorlanSettingsTest, TheShippedFileLoadsAndEachRunStartsFromIt) {
    Prepare();
    Settings::AndAdjustToken.Set("changed");
    EXPECT_EQ(Config::Key(), "changed");
    Prepare();
    EXPECT_EQ(Config::Key(), "tessaline-sdk-stand-in");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(VorlanSettingsTest, AMissingFileGivesTheDefaultsQuietly) {
    device.packageFolder = dataFolder.Path();
    Prepare();
    EXPECT_EQ(Config::Key(), "");
    EXPECT_EQ(Settings::NullableInstance(), &Settings::Instance());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(VorlanSettingsTest, AFaultyFileIsReportedOnceAndGivesTheDefaults) {
    // The cases are cut-off JSON, a root that is no object, a value of the wrong type and an
    // unknown name. In the third, andAdjustToken is well formed, yet Key() stays empty: one bad
    // field discards the whole file.
    for (const char* text : {"{", "[]", R"({"andAdjustToken": "k", "cookie": 1})", R"({"andAdjustTokn": "k"})"}) {
        SCOPED_TRACE(text);
        AddAsset("VorlanSettings.json", text);
        Prepare();
        EXPECT_EQ(Config::Key(), "");
        EXPECT_EQ(Config::serverUrl(), "http://sdk.vorlan.localhost/");
        EXPECT_EQ(Settings::Instance().网络模块默认超时秒数, 15);
        EXPECT_FALSE(Settings::IsValidAppId());
        EXPECT_EQ(Settings::ClientToken(), "");
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("VorlanSettings is faulty")));
    }
}

TEST_F(VorlanSettingsTest, TheSelectedAppsEntriesAreTrimmed) {
    AddAsset("VorlanSettings.json", R"({"appIds": [" ", " 4 2\n"], "clientTokens": ["\tt "]})");
    Prepare();
    EXPECT_FALSE(Settings::IsValidAppId());
    EXPECT_EQ(Settings::ClientToken(), "t");
    // Only the ends are trimmed, so " 4 2\n" keeps its inner space. The single client token leaves
    // index 1 without an entry, hence the exception.
    Settings::SelectedAndroidAppIndex.Set(1);
    EXPECT_EQ(Settings::AppId(), "4 2");
    EXPECT_TRUE(Settings::IsValidAppId());
    EXPECT_THROW(Settings::ClientToken(), std::out_of_range);
    Settings::SelectedAndroidAppIndex.Set(-1);
    EXPECT_THROW(Settings::AppId(), std::out_of_range);
}

TEST_F(VorlanSettingsTest, CallbacksHearOfRealChangesInTheirOrder) {
    Prepare();
    std::string heard;
    const Settings::OnChangeCallback a = [&] { heard += 'a'; }, b = [&] { heard += 'b'; };
    for (const auto& callback : {a, b, a}) Settings::RegisterChangeEventCallback(callback);

    Settings::Cookie.Set(true);
    Settings::AppIds.Set(Settings::AppIds());
    Settings::AndBanner.Set("quiet");
    EXPECT_EQ(Settings::AndBanner(), "quiet");
    EXPECT_EQ(heard, "");

    Settings::Cookie.Set(false);
    EXPECT_EQ(std::exchange(heard, ""), "aba");
    Settings::UnregisterChangeEventCallback(a);
    // An equal copy counts as a change, unlike the list handed straight back above. Unregistering
    // a removed just its first registration, leaving b, a.
    Settings::AppIds.Set(std::vector(Settings::AppIds()));
    EXPECT_EQ(heard, "ba");
}

}  // namespace
}  // namespace tessaline::VorlanSDK
