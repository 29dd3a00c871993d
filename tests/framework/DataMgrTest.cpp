#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "support/DiskFull.h"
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
    const fs::path key = dataFolder / "Secret.key", kept = dataFolder / "PlayerData.damaged.txt";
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

TEST_F(SaveFile, AFileThatIsNotARecordFallsBackWholeAndIsKept) {
    const std::string whole = ToJson(PlayerData{.life_score = 1});
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(), std::string("null"),
                                       std::string("[1, 2]"), std::string(9000, '[')}) {
        SCOPED_TRACE(damaged.substr(0, 90));
        ReplaceFile(main, damaged);
        ReplaceFile(backup, ToJson(veteran));
        EXPECT_EQ(Loaded(), veteran);
        EXPECT_EQ(ReadFile(main), damaged);
        EXPECT_EQ(ReadFile(backup), ToJson(veteran));
        EXPECT_EQ(ReadFile(kept), damaged);

        ReplaceFile(backup, damaged);
        EXPECT_EQ(Loaded(), PlayerData());
    }
    EXPECT_THAT(LogLines(), Contains(AllOf(HasSubstr("PlayerData.txt cannot be read"), HasSubstr("a new model"))));
    EXPECT_THAT(LogLines(), Contains(HasSubstr("kept as " + kept.string())));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, AFieldThatDoesNotReadComesFromTheBackupThenFromANewModel) {
    const PlayerData older{.uid = "older", .maxScore = 77, .Itemlv = std::vector(25, 1)};
    const struct {
        const char* field;
        json bad;
    } cases[] = {{"uid", 12345},           {"maxScore", nullptr}, {"maxScore", "7"},
                 {"maxScore", 3000000000}, {"Itemlv", {1.5}},     {"Itemlv", {{"x", 1}}}};
    for (const auto& [field, bad] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", field, bad.dump()));
        json record = json::parse(ToJson(veteran));
        record[field] = bad;
        const std::string damaged = record.dump();

        // Each field from the first file that holds it well: the main file, the backup, a new model.
        for (const bool withBackup : {true, false}) {
            withBackup ? ReplaceFile(backup, ToJson(older)) : (void)fs::remove(backup);
            ReplaceFile(main, damaged);
            json expected = json::parse(ToJson(veteran));
            expected[field] = json::parse(ToJson(withBackup ? older : PlayerData()))[field];
            EXPECT_EQ(json::parse(ToJson(Loaded())), expected);
            EXPECT_EQ(ReadFile(main), damaged);
            EXPECT_EQ(ReadFile(kept), damaged);
            EXPECT_EQ(fs::exists(backup), withBackup);
            if (withBackup) {
                EXPECT_EQ(ReadFile(backup), ToJson(older));  // Refreshed only from a whole file.
            }
            EXPECT_THAT(LogLines(), Contains(AllOf(HasSubstr(fmt::format("\"{}", field)),
                                                   HasSubstr(withBackup ? "the backup" : "a new model"))));
        }
    }
    json record = json::parse(ToJson(veteran));
    record.erase("uid");
    ReplaceFile(main, record.dump());
    fs::remove(backup);
    EXPECT_EQ(Loaded(), veteran);
    EXPECT_THAT(LogLines(), Contains(HasSubstr("field \"uid\" is missing")));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, CountsAndScoresBelowZeroReadAsZero) {
    json record = json::parse(ToJson(veteran));
    for (const char* field : {"life_score", "Bureauscore", "maxScore", "item_Score", "probTrashNum", "probBombNum"})
        record[field] = -5;
    ReplaceFile(main, record.dump());
    PlayerData expected = veteran;
    expected.life_score = 0;
    EXPECT_EQ(Loaded(), expected);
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
    {
        const DiskFull full;
        Save({.life_score = 901});
        EXPECT_EQ(DataMgr::playerData->life_score, 901);
        EXPECT_EQ(Loaded(), veteran);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PlayerData.txt"), HasSubstr("PlayerDatabak.txt")));
    EXPECT_EQ(Loaded(), veteran);
}

TEST_F(SaveFile, ASaveThatFailsInPlayTellsThePlayerOnceARunAndPlayGoesOn) {
    Launch();
    Wait(1);
    const auto closeSettings = [&] {
        Tap("SettingBtn");
        Wait(0.5);
        Tap("btnClose");  // Which saves.
        Wait(0.5);
    };
    {
        const DiskFull full;
        closeSettings();
        EXPECT_EQ(TextOf("UITips/txtTips"), "Progress could not be saved");
        Wait(5);
        EXPECT_FALSE(Shown("UITips/txtTips"));
        closeSettings();
        EXPECT_FALSE(Shown("UITips/txtTips"));
    }
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("not saved"))));
    Tap("StartBtn");
    Wait(1);
    EXPECT_TRUE(Shown("UIGame"));
    EXPECT_TRUE(fs::exists(main));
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
