#include <nlohmann/json.hpp>

#include "support/GameTest.h"

namespace tessaline {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace testing;

class SaveFile : public AppTest {
protected:
    SaveFile() { Launch("Blank"); }

    static PlayerData Loaded() {
        DataMgr::LoadPlayerData();
        return *DataMgr::playerData;
    }
    static void Save(const PlayerData& player) {
        DataMgr::playerData = std::make_unique<PlayerData>(player);
        DataMgr::SavaPlayerData();
    }

    const fs::path main = dataFolder / "PlayerData.txt", backup = dataFolder / "PlayerDatabak.txt";
    const fs::path key = dataFolder / "Secret.key";
    const PlayerData veteran{.NickName = "瓦片",
                             .setUpTime = 1LL << 40,
                             .musicVolum = 0.7f,
                             .life_score = 900,
                             .Itemlv = std::vector(25, 3)};
};

TEST_F(SaveFile, HoldsEveryFieldByNameAndBecomesTheBackupAtTheNextLoad) {
    EXPECT_EQ(Loaded(), PlayerData());
    Save(veteran);
    EXPECT_FALSE(fs::exists(backup) || fs::exists(key));

    const json file = json::parse(*ReadFile(main));
    EXPECT_EQ(file.size(), 36u);
    EXPECT_EQ(file["musicVolum"], 0.7);
    EXPECT_EQ(file["ready_itemlv"], nullptr);
    EXPECT_EQ(Loaded(), veteran);
    EXPECT_EQ(ReadFile(backup), ReadFile(main));
}

TEST_F(SaveFile, ADamagedFileFallsBackToTheBackupAndTwoToANewModel) {
    const std::string whole = ToJson(PlayerData{.life_score = 1});
    const auto with = [&](const char* patch) {
        json record = json::parse(whole);
        record.merge_patch(json::parse(patch));
        return record.dump();
    };
    for (const std::string& damaged :
         {whole.substr(0, whole.size() / 2), std::string(), std::string("null"), std::string(9000, '['),
          with(R"({"maxScore": null})"), with(R"({"maxScore": "7"})"), with(R"({"maxScore": 3000000000})"),
          with(R"({"Itemlv": [1.5]})")}) {
        SCOPED_TRACE(damaged.substr(0, 900));
        ReplaceFile(main, damaged);
        ReplaceFile(backup, ToJson(veteran));
        EXPECT_EQ(Loaded(), veteran);
        EXPECT_EQ(ReadFile(main), damaged);

        ReplaceFile(backup, damaged);
        EXPECT_EQ(Loaded(), PlayerData());
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, AFailedWriteIsRepeatedOnceTheCacheIsGone) {
    // A folder in the file's place fails the first write, and goes with the cache.
    const std::string path = dataFolder / "adc3" / "Record.txt";
    fs::create_directories(path + "/inside");
    DataMgr::SavaDataByBF(path, veteran);
    EXPECT_EQ(DataMgr::LoadDataByBF<PlayerData>(path), veteran);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, WritesThatKeepFailingAreLoggedAndCostNeitherTheOldFileNorTheModel) {
    Save(veteran);
    for (const fs::path& file : {main, backup}) fs::create_directory(file.string() + ".tmp");
    Save({.life_score = 901});
    EXPECT_EQ(DataMgr::playerData->life_score, 901);
    EXPECT_EQ(Loaded(), veteran);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PlayerData.txt"), HasSubstr("PlayerDatabak.txt")));
}

TEST_F(SaveFile, TheGamePlaysOnWithAFolderThatCannotBeWritten) {
    ReplaceFile(dataFolder / "file", "");
    options.dataDir = dataFolder / "file" / "folder";
    Launch();
    Wait(0.5);
    Tap("SettingBtn");
    EXPECT_TRUE(Shown("UISetting"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("not saved")));
}

TEST_F(SaveFile, ThePasswordIsSealedAndOneThatCannotBeUnsealedCostsNothingElse) {
    PlayerData member = veteran;
    member.Password.text = "open sesame";
    Save(member);
    const std::string sealed = json::parse(*ReadFile(main))["Password"];
    EXPECT_THAT(sealed, Not(AnyOf(HasSubstr("sesame"), HasSubstr("736573616D65"))));
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Loaded(), member);

    const auto loadedWith = [&](const std::string& password) {
        json record = json::parse(ToJson(veteran));
        record["Password"] = password;
        ReplaceFile(main, record.dump());
        return Loaded();
    };
    for (const std::string& bad : {sealed + "00", sealed + "0", sealed.substr(0, 20), std::string(80, 'z')})
        EXPECT_EQ(loadedWith(bad), veteran) << bad;
    EXPECT_EQ(loadedWith(sealed), member);
    fs::remove(key);
    EXPECT_EQ(loadedWith(sealed), veteran);
}

}  // namespace
}  // namespace tessaline
