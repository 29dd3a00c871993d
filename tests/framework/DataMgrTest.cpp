/*
 * Tests how the player's save is written, read back and repaired. A load takes each field from the
 * main file, then the backup, then a new model, keeps a numbered copy of a damaged file, and
 * writes what it read to the backup. A save replaces the main file, unless that would destroy
 * something that could not be read or copied. DataMgr holds the model in a static member, so
 * Loaded and Save act on shared state and their order matters. Full disks, links, unreadable keys
 * and fields of other builds are played out on real files.
 */
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "support/DiskFull.h"
#include "support/GameTest.h"

namespace tessaline {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace testing;

TEST(GroupSource, TheFirstTextThatHoldsTheWholeGroupElseThePartThatDamagesNothing) {
    using enum FieldProblem::Kind;
    using Kinds = std::vector<std::vector<FieldProblem::Kind>>;  // [field][text]
    // The count of texts stands for none of them; with a single text that is 1, as in the last
    // case.
    constexpr std::size_t kNone = 2;
    // A text that holds the whole group wins. Failing that, the first with some of the group and
    // no damage is taken, so in "the first holds nothing of it" text 0 is passed over for text 1,
    // which has one field.
    const struct {
        const char* what;
        Kinds kinds;
        std::size_t source;
    } cases[] = {
        {"both whole", {{None, None}, {None, None}}, 0},
        {"the first damaged", {{None, None}, {Damaged, None}}, 1},
        {"the first not a record", {{NoRecord, None}, {NoRecord, None}}, 1},
        {"the first lacks one, the second whole", {{None, None}, {Missing, None}}, 1},
        {"the first lacks one, the second damaged", {{None, None}, {Missing, Damaged}}, 0},
        {"both lack one", {{None, Missing}, {Missing, None}}, 0},
        {"the first holds nothing of it", {{Missing, None}, {Missing, Missing}}, 1},
        {"neither holds any", {{Missing, Missing}, {Missing, Missing}}, kNone},
        {"both damaged", {{Damaged, None}, {None, Damaged}}, kNone},
        {"one text, which damages it", {{None}, {Damaged}}, 1},
    };
    for (const auto& [what, kinds, source] : cases) EXPECT_EQ(GroupSource(kinds), source) << what;
}

class SaveFile : public AppTest {
protected:
    SaveFile() { Launch("Blank"); }

    // Returns a copy, so a later load or save does not change what a test compares.
    static PlayerData Loaded() {
        DataMgr::LoadPlayerData();
        return *DataMgr::playerData;
    }
    // Puts a new model in place of the loaded one, then saves it.
    static void Save(const PlayerData& player) {
        DataMgr::playerData = std::make_unique<PlayerData>(player);
        DataMgr::SavaPlayerData();
    }

    const fs::path main = dataFolder / "PlayerData.txt", backup = dataFolder / "PlayerDatabak.txt";
    const fs::path key = dataFolder / "Secret.key";

    /// What the newest of the damaged copies kept of "<file>.txt" holds.
    std::optional<std::string> Kept(std::string_view file = "PlayerData") const {
        std::optional<std::string> newest;
        // Numbers start at 1 without gaps, so the first one absent ends the search. With no copy
        // at all the result is empty.
        for (int number = 1; fs::exists(KeptCopy(file, number)); ++number) newest = ReadFile(KeptCopy(file, number));
        return newest;
    }
    fs::path KeptCopy(std::string_view file, int number) const {
        // For example PlayerData.damaged.1.txt.
        return dataFolder / fmt::format("{}.damaged.{}.txt", file, number);
    }
    /// In the game's own main screen.
    void CloseSettings() {
        Tap("SettingBtn");
        Wait(0.5);
        Tap("btnClose");  // Which saves.
        Wait(0.5);
    }
    // Values that a careless round trip would lose: a name outside ASCII, a time beyond 32 bits, a
    // fraction and a full board of 25.
    const PlayerData veteran{.NickName = "瓦片",
                             .setUpTime = 1LL << 40,
                             .musicVolum = 0.7f,
                             .life_score = 900,
                             .Itemlv = std::vector(25, 3)};
};

TEST_F(SaveFile, HoldsEveryFieldByNameAndBecomesTheBackupAtTheNextLoad) {
    // With no file at all, a load gives a new model.
    EXPECT_EQ(Loaded(), PlayerData());
    Save(veteran);
    // A save alone writes no backup, and without a password no key is needed.
    EXPECT_FALSE(fs::exists(backup) || fs::exists(key));

    const json file = json::parse(*ReadFile(main));
    EXPECT_EQ(file.size(), 36u);
    // The float is written in its short form; widened to a double, 0.7f would not equal 0.7.
    EXPECT_EQ(file["musicVolum"], 0.7);
    EXPECT_EQ(file["ready_itemlv"], nullptr);
    EXPECT_EQ(Loaded(), veteran);
    // The load copied the main file to the backup, so the backup holds the last save that was
    // read.
    EXPECT_EQ(ReadFile(backup), ReadFile(main));
}

TEST_F(SaveFile, AFileThatIsNotARecordFallsBackWholeAndIsKept) {
    const std::string whole = ToJson(PlayerData{.life_score = 1});
    // Cut in half, empty, valid JSON that is no object, and 9000 open brackets, which a parser
    // that recurses might not survive.
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(), std::string("null"),
                                       std::string("[1, 2]"), std::string(9000, '[')}) {
        SCOPED_TRACE(damaged.substr(0, 90));
        ReplaceFile(main, damaged);
        ReplaceFile(backup, ToJson(veteran));
        EXPECT_EQ(Loaded(), veteran);
        // A load leaves the damaged main file as it is, and does not write over the backup it had
        // to use.
        EXPECT_EQ(ReadFile(main), damaged);
        EXPECT_EQ(ReadFile(backup), ToJson(veteran));
        EXPECT_EQ(Kept(), damaged);

        // With both files damaged, a new model is the last resort.
        ReplaceFile(backup, damaged);
        EXPECT_EQ(Loaded(), PlayerData());
    }
    EXPECT_THAT(LogLines(), Contains(AllOf(HasSubstr("PlayerData.txt cannot be read"), HasSubstr("a new model"))));
    EXPECT_THAT(LogLines(), Contains(HasSubstr("kept as " + KeptCopy("PlayerData", 1).string())));
    // Damage that a load can get over is logged, but not as an error.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, AFieldThatDoesNotReadComesFromTheBackupThenFromANewModel) {
    const PlayerData older{.uid = "older", .maxScore = 77, .Itemlv = std::vector(25, 1)};
    // As written: some of these no parse of this build can hold at all.
    const struct {
        const char* field;
        std::string bad;
    } cases[] = {
        {"uid", "12345"},           {"maxScore", "null"},   {"maxScore", "\"7\""},
        {"maxScore", "3000000000"}, {"Itemlv", "[1.5]"},    {"Itemlv", R"([{"x":1}])"},
        {"life_score", "1e400"},    {"maxScore", "-1e400"}, {"Itemlv", std::string(600, '[') + std::string(600, ']')}};
    for (const auto& [field, bad] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", field, bad.substr(0, 20)));
        json record = json::parse(ToJson(veteran));
        record.erase(field);
        std::string damaged = record.dump();
        // Put in as text before the closing brace, since a json value could not carry some of
        // these.
        damaged.insert(damaged.size() - 1, fmt::format(R"(,"{}":{})", field, bad));

        // Each field from the first file that holds it well: the main file, the backup, a new model.
        for (const bool withBackup : {true, false}) {
            withBackup ? ReplaceFile(backup, ToJson(older)) : (void)fs::remove(backup);
            ReplaceFile(main, damaged);
            // Just the damaged field comes from elsewhere; the rest must still be the veteran's.
            json expected = json::parse(ToJson(veteran));
            expected[field] = json::parse(ToJson(withBackup ? older : PlayerData()))[field];
            EXPECT_EQ(json::parse(ToJson(Loaded())), expected);
            EXPECT_EQ(ReadFile(main), damaged);
            // The second pass damages the file in the same way, and the newest copy must still
            // hold that text.
            EXPECT_EQ(Kept(), damaged);
            EXPECT_EQ(ReadFile(backup), ToJson(*DataMgr::playerData));  // What was read, from where it was read.
            EXPECT_THAT(LogLines(), Contains(AllOf(HasSubstr(fmt::format("\"{}", field)),
                                                   HasSubstr(withBackup ? "the backup" : "a new model"))));
        }
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, AFieldThatIsMissingIsNoDamage) {
    // A save from before the board was kept.
    json record = json::parse(ToJson(veteran));
    for (const char* field : {"uid", "Itemlv", "ready_itemlv"}) record.erase(field);
    // Its board, waiting pieces and score belong together, so they must arrive together.
    const PlayerData older{.uid = "older", .Bureauscore = 4, .Itemlv = std::vector(25, 1), .ready_itemlv = {{2}}};
    for (const bool withBackup : {true, false}) {
        SCOPED_TRACE(withBackup ? "with a backup" : "alone");
        withBackup ? ReplaceFile(backup, ToJson(older)) : (void)fs::remove(backup);
        ReplaceFile(main, record.dump());
        // The round goes with its board: a score without a board is no round.
        const PlayerData& from = withBackup ? older : PlayerData();
        PlayerData read = veteran;
        // Bureauscore is still in the main file, but it follows the board. The uid is a field of
        // its own.
        std::tie(read.uid, read.Itemlv, read.ready_itemlv, read.Bureauscore) =
            std::tie(from.uid, from.Itemlv, from.ready_itemlv, from.Bureauscore);
        PlayerData expected = read;
        expected.maxScore = from.Bureauscore;  // The best is never below the round.
        EXPECT_EQ(Loaded(), expected);
        // A missing field does not count as damage, so no copy is made.
        EXPECT_FALSE(Kept());
        // The backup gets the fields as they were read, before the best score is raised to the
        // round's.
        EXPECT_EQ(ReadFile(backup), ToJson(read));
        EXPECT_THAT(LogLines(), Contains(AllOf(HasSubstr("field \"Itemlv\" is missing"),
                                               HasSubstr(withBackup ? "the backup" : "a new model"))));
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, TheRoundFallsBackAsOneAndTheLifetimeNeverReadsBelowIt) {
    const PlayerData older{.life_score = 20, .Bureauscore = 6, .Itemlv = std::vector(25, 2), .ready_itemlv = {{1, 1}}};
    PlayerData round = veteran;
    round.Bureauscore = round.maxScore = 40;
    round.ready_itemlv = {{3}};
    const struct {
        // One field of the round is damaged at a time, and the other two must be given up with it.
        const char* field;
        json bad;
    } cases[] = {{"Itemlv", {1, "x"}}, {"ready_itemlv", 5}, {"Bureauscore", "40"}};
    for (const auto& [field, bad] : cases) {
        SCOPED_TRACE(field);
        json record = json::parse(ToJson(round));
        record[field] = bad;
        record["life_score"] = "900";  // So the lifetime, 20 in the backup, would read below the round.
        ReplaceFile(main, record.dump());
        ReplaceFile(backup, ToJson(older));
        const PlayerData loaded = Loaded();
        // All three come from the backup, although two of them read well in the main file.
        EXPECT_EQ(std::tie(loaded.Itemlv, loaded.ready_itemlv, loaded.Bureauscore),
                  std::tie(older.Itemlv, older.ready_itemlv, older.Bureauscore));
        // The backup's 20 stands, as its round of 6 is below it.
        EXPECT_EQ(loaded.life_score, 20);
        // The best score is not part of the round, so it still comes from the main file.
        EXPECT_EQ(loaded.maxScore, 40);
    }
    json record = json::parse(ToJson(round));
    record["life_score"] = "900";
    ReplaceFile(main, record.dump());
    EXPECT_EQ(Loaded().life_score, 40);  // The backup's 20 is less than the round that the main file holds.

    // Where no file holds the whole round, the first that holds some of it and damages none gives what it has.
    record.erase("Bureauscore");
    ReplaceFile(main, record.dump());
    fs::remove(backup);
    const PlayerData loaded = Loaded();
    // The score is missing, not damaged, so board and pieces are kept and the score falls to 0.
    EXPECT_EQ(std::tie(loaded.Itemlv, loaded.ready_itemlv, loaded.Bureauscore),
              std::tuple(round.Itemlv, round.ready_itemlv, 0));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, EachDamageCostsOnlyWhatItDamages) {
    // Launch 1 reads a save with one damaged field; launch 2 finds the file cut short.
    PlayerData first = veteran;
    first.maxScore = 50;
    ReplaceFile(backup, ToJson(PlayerData{.maxScore = 10}));
    json record = json::parse(ToJson(first));
    record["maxScore"] = "50";
    ReplaceFile(main, record.dump());
    PlayerData expected = first;
    expected.maxScore = 10;
    // This load also writes what it read to the backup, in place of the one that held little more
    // than a best score of 10.
    EXPECT_EQ(Loaded(), expected);

    const std::string whole = *ReadFile(main);
    ReplaceFile(main, whole.substr(0, whole.size() / 2));
    EXPECT_EQ(Loaded(), expected);  // Not the state of two launches before.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, ADamagedBackupStandingInIsKeptAndTheLogSaysWhereEachFieldCameFrom) {
    json record = json::parse(ToJson(veteran));
    // Text where a number belongs: the record can be read, but this field cannot.
    record["maxScore"] = "7";
    for (const std::string& damaged : {record.dump(), std::string("{\"life_score\": 9")}) {
        SCOPED_TRACE(damaged.substr(0, 40));
        fs::remove(main);
        ReplaceFile(backup, damaged);
        // The second text is cut off before its brace, so it is not a record at all.
        const bool isRecord = damaged.ends_with("}");
        // The veteran's best score is the default, so taking that field from a new model gives the
        // veteran back.
        EXPECT_EQ(Loaded(), isRecord ? veteran : PlayerData());
        // The copy carries the backup's own name, apart from those of the main file.
        EXPECT_EQ(Kept("PlayerDatabak"), damaged);
        EXPECT_EQ(ReadFile(backup), damaged);  // Until a main file is read.
        // A load does not create a main file; that is left to the next save.
        EXPECT_FALSE(fs::exists(main));
        if (isRecord) {
            EXPECT_THAT(LogLines(), Contains(HasSubstr("PlayerData.txt is missing; the backup stands in")));
            EXPECT_THAT(LogLines(),
                        Contains(AllOf(HasSubstr("PlayerDatabak.txt: field \"maxScore\""), HasSubstr("a new model"))));
        } else {
            EXPECT_THAT(LogLines(), Contains(HasSubstr("PlayerDatabak.txt cannot be read; a new model stands in")));
        }
    }
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("cannot be read; the backup stands in"))));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, ASaveThatIsThereButCannotBeReadIsNeverWrittenOver) {
    Save(veteran);
    // The good file is moved aside, because a folder cannot be made where a file stands.
    fs::rename(main, dataFolder / "whole");
    fs::create_directory(main);  // Reads fail as they would on a bad disk.
    EXPECT_THROW(SaveFiles::CheckReadable(dataFolder.Path()), std::runtime_error);
    // The game still gets a model to run on, but the save below must not put it in the place of
    // what could not be read.
    EXPECT_EQ(Loaded(), PlayerData());
    Save(veteran);
    EXPECT_TRUE(fs::is_directory(main));
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_THAT(TakeErrors(),
                AllOf(Contains(HasSubstr("nothing is saved over it")), Contains(HasSubstr("The game was not saved"))));
}

TEST_F(SaveFile, CountsAndScoresBelowZeroReadAsZero) {
    json record = json::parse(ToJson(veteran));
    for (const char* field : {"life_score", "Bureauscore", "maxScore", "item_Score", "probTrashNum", "probBombNum"})
        record[field] = -5;
    ReplaceFile(main, record.dump());
    PlayerData expected = veteran;
    // The other five are 0 in the veteran already, so the lifetime score is the one that changes.
    expected.life_score = 0;
    EXPECT_EQ(Loaded(), expected);
}

TEST_F(SaveFile, AFailedWriteIsRepeatedOnceTheCacheIsGone) {
    // A folder in the file's place fails the first write, and goes with the cache.
    const std::string path = dataFolder / "adc3" / "Record.txt";
    fs::create_directories(path + "/inside");
    DataMgr::SavaDataByBF(path, veteran);
    // Reading the record back proves that the second try put a file where the folder was.
    EXPECT_EQ(DataMgr::LoadDataByBF<PlayerData>(path), veteran);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, WritesThatKeepFailingAreLoggedAndCostNeitherTheOldFileNorTheModel) {
    Save(veteran);
    {
        // Writes fail for as long as this object lives, so the braces mark the time of the full
        // disk.
        const DiskFull full;
        Save({.life_score = 901});
        // The model in memory keeps the new score although it could not be written.
        EXPECT_EQ(DataMgr::playerData->life_score, 901);
        // The load still reads the old file, and its own attempt to write the backup gives the
        // second error below.
        EXPECT_EQ(Loaded(), veteran);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PlayerData.txt"), HasSubstr("PlayerDatabak.txt")));
    EXPECT_EQ(Loaded(), veteran);
}

TEST_F(SaveFile, ASaveThatFailsInPlayTellsThePlayerOnceUntilOneGoesThroughAndPlayGoesOn) {
    Launch();
    Wait(1);
    {
        const DiskFull full;
        // The first failed save of this launch, so the player is told.
        CloseSettings();
        EXPECT_EQ(TextOf("UITips/txtTips"), "Progress could not be saved");
        // Long enough for the message to go away, so that the next check cannot see the old one.
        Wait(5);
        EXPECT_FALSE(Shown("UITips/txtTips"));
        CloseSettings();
        // The second failure in a row is logged, as the count of two below shows, but not shown
        // again.
        EXPECT_FALSE(Shown("UITips/txtTips"));
    }
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("not saved"))));
    Tap("StartBtn");
    Wait(1);
    EXPECT_TRUE(Shown("UIGame"));
    // There is room again, and a save made on the way into the game has gone through.
    EXPECT_TRUE(fs::exists(main));

    // Once a save has gone through, the next failure is told again.
    {
        const DiskFull full;
        DataMgr::SavaPlayerData();
    }
    Wait(0.5);
    EXPECT_EQ(TextOf("UITips/txtTips"), "Progress could not be saved");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
}

TEST_F(SaveFile, ThePasswordIsSealedAndOneThatCannotBeUnsealedCostsNothingElse) {
    PlayerData member = veteran;
    member.Password.text = "open sesame";
    Save(member);
    const std::string sealed = json::parse(*ReadFile(main))["Password"];
    EXPECT_THAT(sealed, Not(AnyOf(HasSubstr("sesame"), HasSubstr("736573616D65"))));
    // The key file may be read and written by its owner alone.
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Loaded(), member);

    // Loads the veteran's record with `password` as the sealed text, while the backup is whatever
    // the last load left.
    const auto loadedWith = [&](const std::string& password) {
        json record = json::parse(ToJson(veteran));
        record["Password"] = password;
        ReplaceFile(main, record.dump());
        return Loaded();
    };
    // One that does not open is a damaged field: the backup's good copy stands in, and is not written over.
    for (const std::string& bad : {sealed + "00", sealed + "0", sealed.substr(0, 20), std::string(80, 'z')}) {
        // The member is the veteran with the password, so just that field came from the backup.
        EXPECT_EQ(loadedWith(bad), member) << bad;
        EXPECT_EQ(FromJson<PlayerData>(*ReadFile(backup)).Password, member.Password);
    }
    EXPECT_EQ(loadedWith(""), veteran);
    EXPECT_EQ(loadedWith(sealed), member);
    fs::remove(key);
    // Without the key the backup's copy does not open either, so the password is lost but the
    // other fields stay.
    EXPECT_EQ(loadedWith(sealed), veteran);
    EXPECT_THAT(LogLines(), Contains(HasSubstr("cannot be unsealed")));
}

TEST_F(SaveFile, ADamagedFileIsNeverReplacedBeforeACopyOfItStands) {
    json record = json::parse(ToJson(PlayerData{.life_score = 500}));
    record["maxScore"] = "damaged";
    const std::string damaged = record.dump();
    ReplaceFile(main, damaged);
    {
        const DiskFull full;
        // The damage is read around as usual, even though no copy of the file can be written.
        EXPECT_EQ(Loaded().life_score, 500);
        // Must be refused: writing now would destroy the one place where the damaged text still
        // stands.
        Save(veteran);
        EXPECT_EQ(ReadFile(main), damaged);
        EXPECT_FALSE(fs::exists(backup));
        EXPECT_FALSE(Kept());
    }
    EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("could not be kept")),
                                    Contains(HasSubstr("PlayerData.txt is damaged and no copy of it could be kept"))));
    // Each save tries the copy again, and once it stands the save goes on.
    Save(veteran);
    EXPECT_EQ(Kept(), damaged);
    EXPECT_EQ(ReadFile(main), ToJson(veteran));
    // The failed attempts used up no number, and the copy that stands is not made twice.
    EXPECT_FALSE(fs::exists(KeptCopy("PlayerData", 2)));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, ADamagedSaveReadOnAFullDiskIsSavedOnceThereIsRoom) {
    const SmallDisk disk(dataFolder.Path());
    // Where a small disk cannot be set up, the test is skipped and not failed.
    if (!disk.Refused().empty()) GTEST_SKIP() << disk.Refused();
    // With isFirstLoading false the launch counts as a later one, which shows the ad and saves.
    json record = json::parse(ToJson(PlayerData{.isFirstLoading = false, .life_score = 500}));
    record["probBombNum"] = "five";
    const std::string damaged = record.dump();
    ReplaceFile(main, damaged);
    disk.Fill();
    Launch();  // A later launch, which saves as its app-open ad shows.
    ASSERT_TRUE(WaitUntil([&] { return bool(Shown("OpenAd")); }, 1));
    ASSERT_TRUE(WaitUntil([&] { return !Shown("OpenAd"); }));
    EXPECT_EQ(TextOf("UITips/txtTips"), "Progress could not be saved");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("No space left on device")));
    // Neither the load nor the refused save has touched the damaged file.
    EXPECT_EQ(ReadFile(main), damaged);

    disk.Free();
    // The first save with room again makes the copy before it writes the main file.
    CloseSettings();
    EXPECT_EQ(Kept(), damaged);
    const PlayerData saved = FromJson<PlayerData>(*ReadFile(main));
    // The score that could be read lives on, and the damaged count starts at the new model's 0.
    EXPECT_EQ(std::tie(saved.life_score, saved.probBombNum), std::tuple(500, 0));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    // Writes a record with one damaged field to the main file and returns its text, to compare
    // with the copy.
    const auto damage = [&](const char* field) {
        json record = json::parse(ToJson(veteran));
        record[field] = "damaged";
        ReplaceFile(main, record.dump());
        return record.dump();
    };
    const std::string first = damage("maxScore");
    Loaded();
    Loaded();  // Read again before any save: the same damage, and no second copy of it.
    // Other damage gives another text, so this one needs the number 2.
    const std::string second = damage("probBombNum");
    Loaded();
    EXPECT_EQ(ReadFile(KeptCopy("PlayerData", 1)), first);
    EXPECT_EQ(ReadFile(KeptCopy("PlayerData", 2)), second);
    EXPECT_FALSE(fs::exists(KeptCopy("PlayerData", 3)));
    EXPECT_THAT(LogLines(), Contains(HasSubstr("kept as " + KeptCopy("PlayerData", 2).string())));
}

TEST_F(SaveFile, FieldsThatAnotherBuildWroteAreKeptInBothFiles) {
    json record = json::parse(ToJson(veteran));
    // One nested value and one plain one, under names that this build has no fields for.
    record["future_gems"] = {{"red", 3}, {"blue", json::array({1, 2})}};
    record["future_flag"] = true;
    ReplaceFile(main, record.dump());
    EXPECT_EQ(Loaded(), veteran);
    Save(veteran);
    for (const fs::path& file : {main, backup}) {
        const json written = json::parse(*ReadFile(file));
        EXPECT_EQ(written.value("future_gems", json()), record["future_gems"]) << file;
        EXPECT_EQ(written.value("future_flag", false), true) << file;
        // The 36 fields of this build and the two of the other.
        EXPECT_EQ(written.size(), 38u) << file;
    }
    // A second round shows that the members survive being read from a file that this build wrote.
    EXPECT_EQ(Loaded(), veteran);
    EXPECT_EQ(json::parse(*ReadFile(main))["future_gems"], record["future_gems"]);
    // An unknown member is no damage, so no copy is kept.
    EXPECT_FALSE(Kept());
}

TEST_F(SaveFile, AnotherBuildsMembersAreWrittenBackInTheirOrderHoweverTheyWereLaidOut) {
    const std::string whole = ToJson(veteran);
    std::vector<std::string> fields;
    // Plain json sorts its members by name; the ordered kind keeps them as they were written.
    const nlohmann::ordered_json record = nlohmann::ordered_json::parse(whole);
    for (const auto& [name, value] : record.items()) fields.push_back(json(name).dump() + ":" + value.dump());
    const auto joined = [](auto first, auto last) {
        std::string text;
        for (auto field = first; field != last; ++field) text += (text.empty() ? "" : ",") + *field;
        return text;
    };
    // Splits the fields, so that one foreign member stands in their midst and not just at the
    // ends.
    const auto half = fields.begin() + static_cast<std::ptrdiff_t>(fields.size() / 2);
    // Side by side, between fields, spaced around the colon or across lines, values with commas and colons of their
    // own.
    const std::string written = "{ \"z1\" : 1,\"z2\":[1, 2],\"z3\":{\"a\" : {\"b\":[]}}," +
                                joined(fields.begin(), half) + ",\"z4\":\"s,t\"," + joined(half, fields.end()) +
                                ",\n  \"z5\"\n:\n\"u\" ,\"z6\":-0.5e1\n}";
    // The foreign members move behind the fields in the order they were met. Blanks around names
    // and colons go, but a value keeps its text, so "[1, 2]" and "-0.5e1" stay as written.
    const std::string expected = whole.substr(0, whole.size() - 1) +
                                 R"(,"z1":1,"z2":[1, 2],"z3":{"a" : {"b":[]}},"z4":"s,t","z5":"u","z6":-0.5e1})";
    ReplaceFile(main, written);
    // With no backup there is one source, so the backup written next shows what this load took
    // from the main file.
    fs::remove(backup);
    EXPECT_EQ(Loaded(), veteran);
    EXPECT_EQ(ReadFile(backup), expected);
    Save(veteran);
    EXPECT_EQ(ReadFile(main), expected);
    EXPECT_FALSE(Kept());
}

TEST_F(SaveFile, AMemberThisBuildCannotHoldCostsOnlyItselfAndIsWrittenBackAsItStands) {
    const std::string whole = ToJson(veteran);
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    // Numbers beyond a double, deep nesting, and then a mix whose names are not in alphabetical
    // order and whose escape must stay an escape.
    for (const std::string& members : {std::string(R"("newNum":1e400)"), std::string(R"("newNum":-1E+400)"),
                                       R"("deep":)" + deep, R"("z":1e400,"a":{"b":)" + deep + R"(},"m":"\u00e9")"}) {
        SCOPED_TRACE(members.substr(0, 40));
        // Another build's members come after the fields, as this build writes them.
        const std::string written = whole.substr(0, whole.size() - 1) + "," + members + "}";
        ReplaceFile(main, written);
        fs::remove(backup);
        EXPECT_EQ(Loaded(), veteran);
        EXPECT_FALSE(Kept());
        // Compared as text, since parsing it would meet the very values that json cannot hold.
        EXPECT_EQ(ReadFile(backup), written);
        Save(veteran);
        EXPECT_EQ(ReadFile(main), written);
        EXPECT_EQ(Loaded(), veteran);
    }
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("cannot be read"))));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, AnotherBuildsMembersComeFromTheMainFileFirstThenTheBackupAndNeverFromWhatIsNoRecord) {
    // The members without the outer braces, so that others can be set before or behind them.
    const std::string whole = ToJson(veteran), fields = whole.substr(1, whole.size() - 2);
    // The second text lacks its closing brace, so it is no record and its "a" and "c" must not be
    // used. The name hides the fixture's path, hence `this->main` below.
    for (const std::string& main : {"{" + fields + R"(,"a":1})", R"({"a":1,"c":4,)" + fields}) {
        SCOPED_TRACE(main.substr(0, 20));
        ReplaceFile(this->main, main);
        ReplaceFile(backup, "{" + fields + R"(,"a":2,"b":3})");
        EXPECT_EQ(Loaded(), veteran);
        Save(veteran);
        const bool isRecord = main.ends_with("}");
        // From a good main file, "a" is 1 and the backup adds the "b" that it lacks. From the cut
        // one, both come from the backup and "c" is gone.
        EXPECT_EQ(ReadFile(this->main), "{" + fields + (isRecord ? R"(,"a":1,"b":3})" : R"(,"a":2,"b":3})"));
    }
}

TEST_F(SaveFile, ANameWrittenTwiceReadsAsItsLastValue) {
    const std::string whole = ToJson(veteran);
    // The score of 5 stands before the veteran's 900, and "x" comes both before and behind the
    // fields.
    ReplaceFile(main, R"({"life_score":5,"x":1,)" + whole.substr(1, whole.size() - 2) + R"(,"x":[2]})");
    EXPECT_EQ(Loaded(), veteran);
    Save(veteran);
    // The repeated name is written once, with its last value.
    EXPECT_EQ(ReadFile(main), whole.substr(0, whole.size() - 1) + R"(,"x":[2]})");
}

TEST_F(SaveFile, ARecordWithProgressIsPastTheTutorialWhenItsFlagCannotBeRead) {
    const struct {
        PlayerData saved;
        bool past;
    } cases[] = {
        {{.Bureauscore = 6, .Itemlv = std::vector(25, 1), .ready_itemlv = {{2}}}, true},
        {{.life_score = 40}, true},
        {{.Itemlv = std::vector(25, 0)}, false},  // An empty board is no progress.
        {{}, false},
    };
    for (const auto& [saved, past] : cases) {
        json record = json::parse(ToJson(saved));
        // A number is no flag, so the load has to decide from the rest of the record.
        record["IsFirstStartGame"] = 7;
        ReplaceFile(main, record.dump());
        fs::remove(backup);
        const PlayerData loaded = Loaded();
        // The field is true for a player who still has the tutorial ahead, so progress must turn
        // it to false.
        EXPECT_EQ(loaded.IsFirstStartGame, !past) << record.dump();
        EXPECT_EQ(loaded.Itemlv, saved.Itemlv);
    }
    // A flag that reads stays as it is: a round may be saved in the tutorial's midst.
    ReplaceFile(main, ToJson(PlayerData{.Bureauscore = 2, .Itemlv = std::vector(25, 1)}));
    EXPECT_TRUE(Loaded().IsFirstStartGame);
}

TEST_F(SaveFile, APasswordThatCannotBeSealedIsNeverWrittenEmpty) {
    PlayerData member = veteran;
    member.Password.text = "open sesame";
    Save(member);
    const std::string sealed = json::parse(*ReadFile(main))["Password"];
    ASSERT_FALSE(sealed.empty());
    EXPECT_EQ(Loaded(), member);

    // The key cannot be read from here on.
    fs::rename(key, dataFolder / "key.whole");
    // A folder under the key's name makes reading it fail, while the name itself still exists.
    fs::create_directory(key);
    member.life_score = 901;
    Save(member);
    // The password has not changed since it was last sealed, so the old sealed text can be written
    // without the key.
    EXPECT_EQ(json::parse(*ReadFile(main))["Password"], sealed);  // The same text, sealed as it was.
    EXPECT_EQ(json::parse(*ReadFile(main))["life_score"], 901);

    member.Password.text = "a new one";
    member.life_score = 902;
    Save(member);
    EXPECT_EQ(json::parse(*ReadFile(main))["Password"], sealed);
    // A new password cannot be sealed, so the whole save is refused; 902 must not arrive without
    // it.
    EXPECT_EQ(json::parse(*ReadFile(main))["life_score"], 901);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("not saved"), HasSubstr("Secret.key"))));
}

TEST_F(SaveFile, EachLineNamesTheFieldThatIsDamaged) {
    PlayerData round = veteran;
    round.Bureauscore = round.maxScore = 5;
    round.ready_itemlv = {{2}};
    ReplaceFile(backup, ToJson(round));
    json record = json::parse(ToJson(round));
    // The two other fields of the round are whole, so the log has to say why they were not used.
    record["Bureauscore"] = "five";
    ReplaceFile(main, record.dump());
    // The backup holds the same round, so the outcome looks undamaged and the log alone tells what
    // happened.
    EXPECT_EQ(Loaded(), round);
    const std::string damaged = "which is missing or damaged";
    EXPECT_THAT(LogLines(), Contains(HasSubstr("field \"Itemlv\" goes with field \"Bureauscore\", " + damaged)));
    EXPECT_THAT(LogLines(), Contains(HasSubstr("field \"ready_itemlv\" goes with field \"Bureauscore\", " + damaged)));
    // The board was given up, not damaged, so no line may blame it for the others.
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("with field \"Itemlv\""))));
    EXPECT_THAT(LogLines(), Contains(HasSubstr("field \"Bureauscore\" must be")));
}

TEST_F(SaveFile, ASaveBehindALinkToNothingIsNeverReplaced) {
    // The folder of the target does not exist, as when a drive is not mounted.
    fs::create_symlink(dataFolder / "unmounted" / "PlayerData.txt", main);
    try {
        SaveFiles::CheckReadable(dataFolder.Path());
        ADD_FAILURE() << "a save behind a link to nothing passed the check at start";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("a link to"));
    }
    // The load goes on with a new model, which the save below may not put in the place of the
    // link.
    EXPECT_EQ(Loaded(), PlayerData());
    Save(veteran);
    // Had the save gone through by replacing the name, a plain file would stand here now.
    EXPECT_TRUE(fs::is_symlink(main));
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("The game was not saved")));
}

TEST_F(SaveFile, ASaveBehindALinkStaysOneAndItsCopiesStayInTheDataFolder) {
    const TemporaryFolder elsewhere;
    const fs::path target = elsewhere / "PlayerData.txt";
    json record = json::parse(ToJson(veteran));
    record["maxScore"] = "damaged";
    ReplaceFile(target, record.dump());
    // A relative link, so it must be followed from the folder it stands in.
    fs::create_symlink(fs::relative(target, dataFolder.Path()), main);
    // The damaged best score falls back to a new model's, which is the veteran's as well.
    EXPECT_EQ(Loaded(), veteran);
    PlayerData next = veteran;
    next.life_score = 901;
    Save(next);
    // The save went to the link's target and left the link itself as it was.
    EXPECT_EQ(fs::read_symlink(main), fs::relative(target, dataFolder.Path()));
    EXPECT_EQ(ReadFile(target), ToJson(next));
    EXPECT_EQ(Kept(), record.dump());
    EXPECT_EQ(ReadFile(backup), ToJson(veteran));
    EXPECT_FALSE(fs::is_symlink(backup));
    // Neither the copy nor a half-written file may be left next to the save.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), {}), 1) << "only the save";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFile, ASaveBehindALinkToADriveThatFillsOrGoesTellsThePlayerAndMakesNothingInItsPlace) {
    SmallDisk drive(dataFolder / "drive");
    if (!drive.Refused().empty()) GTEST_SKIP() << drive.Refused();
    const fs::path target = dataFolder / "drive/PlayerData.txt";
    ReplaceFile(target, ToJson(PlayerData{.life_score = 7}));
    // The link is relative to the data folder, into the drive that is mounted there.
    fs::create_symlink("drive/PlayerData.txt", main);
    Launch();
    Wait(1);
    ASSERT_FALSE(FromJson<PlayerData>(*ReadFile(target)).isFirstLoading) << "the start-up save, through the link";

    // Saves by closing the settings, and expects one error, one message to the player and an
    // untouched link.
    const auto failsAndTells = [&](const char* what) {
        SCOPED_TRACE(what);
        Wait(5);  // Until the last message has gone.
        CloseSettings();
        EXPECT_EQ(TextOf("UITips/txtTips"), "Progress could not be saved");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
        EXPECT_EQ(fs::read_symlink(main), "drive/PlayerData.txt");
    };
    drive.Fill();
    // A changed setting, so that the old file can be told from a newly saved one.
    DataMgr::playerData->musicVolum = 0.5f;
    failsAndTells("full");
    // The file on the full drive still has the volume from before the change.
    EXPECT_EQ(FromJson<PlayerData>(*ReadFile(target)).musicVolum, 1);
    drive.Free();
    // This save goes through, so the next failure is told to the player again.
    CloseSettings();
    EXPECT_EQ(FromJson<PlayerData>(*ReadFile(target)).musicVolum, 0.5f);

    drive.Unmount();
    failsAndTells("gone");
    // The mount folder is still there without the drive, and a save written into it would be
    // hidden once the drive is back.
    EXPECT_FALSE(fs::exists(target));
    ReplaceFile(target, "{}");  // Back again.
    CloseSettings();
    // The score of 7 came from the model in memory, since the file that was put back is empty of
    // fields.
    EXPECT_EQ(FromJson<PlayerData>(*ReadFile(target)).life_score, 7);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace tessaline
