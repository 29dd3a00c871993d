/*
 * Plays whole sessions of the client against a backend that keeps accounts, saves, boards and
 * files, and checks what comes back after it has been stored. Enter takes the client through its
 * fixed order of register, login, server list and server login, and most tests that need an
 * account start with it or with EnterWithScore. Load and UploadAsWritten read and write the save
 * of the account that is logged in, while Update collects the reports of a bundle download. Calls
 * answer through callbacks as frames pass, so a test asks for Outcome or waits before it looks at
 * results.
 */
#define ZLIB_CONST
#include <openssl/evp.h>
#include <zlib.h>

#include "engine/platform/Files.h"
#include "framework/data/PlayerData.h"
#include "server/Request.h"
#include "server/ServerConfig.h"
#include "support/WebTest.h"

// The client and the stand-in backend together, over loopback.

namespace tessaline::VorlanFW {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Report = Network::DownloadData;

class RoundTripThreads : public WebTest {
protected:
    RoundTripThreads() { Launch("Blank"); }

    /// Registers `name` if need be, and logs in to the server "s2".
    void Enter(const std::string& name) {
        // Passing no callback keeps the registration out of the outcomes, so a name that is
        // already taken does no harm.
        Net().Register(name, "password of " + name, nullptr);
        Net().Login(name, "password of " + name, Note());
        Net().GetServerList(Note());
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(Outcome(), "ok 1, ok 1");
        Net().Login_Server("s2", Note());
        ASSERT_EQ(Outcome(), "ok 1");
    }

    // Leaves the client logged in as `name`, so a later call speaks for whoever entered last. The
    // nickname is set before the score because the boards list players by it.
    void EnterWithScore(const std::string& name, int score, std::int64_t end) {
        Enter(name);
        Net().SetNickname(name, Note());
        ASSERT_EQ(Outcome(), "ok 1");
        Net().UploadPM(1, score, end, Note());
        ASSERT_EQ(Outcome(), "ok 1");
    }

    template <class T>
    std::optional<T> Load(const std::string& outcome) {
        std::optional<T> loaded;
        Net().LoadData<T>([&](bool ok, const Document& answer, std::optional<T> data) {
            Note()(ok, answer);
            // Writes to a local of Load, so the answer has to arrive while Outcome is being asked
            // below.
            loaded = std::move(data);
        });
        EXPECT_EQ(Outcome(), outcome);
        return loaded;
    }

    /// Uploads `record` as another build's client would, its JSON text as it stands.
    void UploadAsWritten(const std::string& record) {
        const std::string file = R"({"gamedata_data":)" + record + "}";
        // compressBound reckons with zlib's wrapper of 6 bytes, but gzip's takes 18. The spare 32
        // cover the difference, so that one deflate call with Z_FINISH can end the stream.
        std::string packed(compressBound(file.size()) + 32, '\0');
        // The input pointer can be const because ZLIB_CONST is defined ahead of zlib.h.
        z_stream stream{.next_in = reinterpret_cast<const Bytef*>(file.data()),
                        .avail_in = static_cast<uInt>(file.size()),
                        .next_out = reinterpret_cast<Bytef*>(packed.data()),
                        .avail_out = static_cast<uInt>(packed.size())};
        // Adding 16 to the window bits asks for the gzip format instead of zlib's.
        ASSERT_EQ(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
        ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
        packed.resize(stream.total_out);
        deflateEnd(&stream);
        // Base64 turns each 3 bytes or part of them into 4 characters, and EVP_EncodeBlock adds a
        // terminating zero: 100 bytes need 34 * 4 + 1 = 137. It returns 136, and the resize drops
        // the zero.
        std::string text((packed.size() + 2) / 3 * 4 + 1, '\0');
        text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                    reinterpret_cast<const unsigned char*>(packed.data()),
                                    static_cast<int>(packed.size())));

        const FormField payload("gamedata_data", text);
        const auto& user = Net().userdata;
        Send(Net(),
             {.endpoint = ServerConfig::cur_serverurl + std::string(ServerConfig::savedataurl) + user.paramsip,
              .retries = 1,
              .fields = {{"secret", user.secret},
                         {"mname", user.username},
                         payload,
                         {"gamedata_savever", user.savever + 1},
                         {"gamedata_pwd", user.savepwd}},
              .body = {payload},
              .filter = {payload.key}},
             Success, Note());
        ASSERT_EQ(Outcome(), "ok 1");
    }

    static std::vector<std::string> Ranking(const PMData* board) {
        std::vector<std::string> rows;
        for (const PMRank& row : board->rankList.value()) rows.push_back(std::to_string(row.pm) + " " + row.nickname);
        return rows;
    }

    std::vector<Report> Update(const std::vector<Network::UpdateList>& list) {
        // Shared with the callback, so a report that comes after the wait still has a list to go
        // to.
        const auto reports = std::make_shared<std::vector<Report>>();
        Net().DownloadUpdate(list, [reports](const Report& report) { reports->push_back(report); });
        Wait(0.5);
        return *reports;
    }
};

TEST_F(RoundTripThreads, ASaveOutlastsARestartOfBothSides) {
    Net().Login("ann", "password of ann", Note());
    EXPECT_EQ(Outcome(), "ok -1");
    Enter("ann");
    EXPECT_EQ(Net().userdata.uid, "s2" + FindText(reply, "uid").value());
    EXPECT_EQ(Load<PlayerData>("ok null"), std::nullopt);
    // The nickname holds characters that mean something in an address, and the separator that
    // precedes the signature in a reply.
    const PlayerData model{
        .Password = {"hunter2"}, .NickName = "名 +%41|&&|", .musicVolum = 0.7f, .Itemlv = {{1, 0, 7}}};
    Net().SaveData(PlayerData(), Note());
    Net().SaveData(model, Note());
    EXPECT_EQ(Outcome(), "ok 1, ok 1");

    Launch("Blank");
    Net().Login("ann", "wrong", Note());
    EXPECT_EQ(Outcome(), "ok -1");
    EXPECT_EQ(Net().userdata, Network::UserData());
    Enter("ann");
    // This client has not loaded the save yet, so its version is behind the two saves made above,
    // and the server refuses to let it overwrite them.
    Net().SaveData(PlayerData(), Note());
    EXPECT_EQ(Outcome(), "failed -2");
    // The stored text is a PlayerData, which must not be taken for another type.
    EXPECT_FALSE(Load<Network>("failed -6"));
    EXPECT_EQ(Load<PlayerData>("ok 1"), model);
    EXPECT_EQ(Net().userdata.savever, 2);
    EXPECT_THAT(LogLines(), testing::Each(Not(HasSubstr("password of"))));
}

TEST_F(RoundTripThreads, ASaveFromAnotherBuildCostsOnlyWhatThisOneCannotHold) {
    Enter("ann");
    const PlayerData model{.NickName = "名", .life_score = 900, .Itemlv = {{1, 0, 7}}};
    const std::string whole = ToJson(model), deep = std::string(600, '[') + std::string(600, ']');
    // Cuts off the closing brace to append two members that PlayerData does not know: a number too
    // large for a double and arrays nested 600 deep. Both have to be skipped without harm to the
    // rest.
    UploadAsWritten(whole.substr(0, whole.size() - 1) + R"(,"newNum":1e400,"deep":)" + deep + "}");
    EXPECT_EQ(Load<PlayerData>("ok 1"), model);

    // In a field of its own it is a damaged save, which is not taken.
    std::string damaged = whole;
    damaged.replace(damaged.find("900"), 3, "1e400");
    UploadAsWritten(damaged);
    EXPECT_FALSE(Load<PlayerData>("failed -6"));
}

TEST_F(RoundTripThreads, TheClientItselfIsStoredWithoutItsSecrets) {
    EnterWithScore("ann", 5, kStart + 100);
    // Fills a board first, so that the stored client has one to bring back.
    Net().GetPMCache(0, 1, "", "", nullptr);
    Load<Network>("ok null");
    Net().SaveData(Net(), Note());
    EXPECT_EQ(Outcome(), "ok 1");

    Network stored = Load<Network>("ok 1").value();
    EXPECT_EQ(stored.server_list, Net().server_list);
    EXPECT_EQ(stored.userdata.uid, Net().userdata.uid);
    EXPECT_THAT(Ranking(stored.GetTempRankData(1)), ElementsAre("1 ann"));
    // An empty secret would be found in any text and fail here, so all four must be set by now.
    for (const auto& secret : {Net().token, Net().userdata.pwd, Net().userdata.secret, Net().userdata.savepwd})
        EXPECT_THAT(ToJson(Net()), Not(HasSubstr(secret)));
}

TEST_F(RoundTripThreads, ACachedBoardAnswersAtOnceAndIsRenewedInSilence) {
    Net().GetServerTime(Note());
    EXPECT_EQ(Outcome(), "ok 1");
    EXPECT_EQ(Net().cursertime, kStart);
    EnterWithScore("a+%41", 10, Net().week_end);
    Net().GetPMCache(60, 1, "US", "", Note());
    EXPECT_EQ(Outcome(), "ok 1");
    // The file name spells out the query: type 1, start 0, count 100, country US and no continent.
    EXPECT_TRUE(fs::exists(dataFolder / "1s0c100cnUSct"));
    EnterWithScore("bob", 20, Net().week_end);

    const auto readCached = [this] {
        Net().GetPMCache(60, 1, "US", "", Note());
        // Checked before any frame runs: the cached board answers within the call itself. The line
        // below then shows that a renewal does not call back again.
        EXPECT_THAT(heard, ElementsAre("ok 1"));
        EXPECT_EQ(Outcome(), "ok 1");
        return Ranking(Net().GetTempRankData(1, "US"));
    };
    Skip(55);
    EXPECT_THAT(readCached(), ElementsAre("1 a+%41"));
    // After 55 the board was still younger than the allowed 60. Now it is too old: this read still
    // gets the old rows but starts the renewal, and the next read shows bob.
    Skip(5);
    EXPECT_THAT(readCached(), ElementsAre("1 a+%41"));
    EXPECT_THAT(readCached(), ElementsAre("1 bob", "2 a+%41"));

    Net().GetMatch(1, 20, "", "", Note());
    EXPECT_EQ(Outcome(), "ok 1");
    // Bob asks, and is matched with the other player's score of 10.
    EXPECT_EQ(reply["list"][0]["pm_ceng"], 10);
    EXPECT_TRUE(Net().ClearTempRankData(1, "US"));
    EXPECT_FALSE(Net().ClearTempRankData(1, "US"));
    EXPECT_FALSE(fs::exists(dataFolder / "1s0c100cnUSct"));
}

TEST_F(RoundTripThreads, PagesOfAPastBoardMergeUntilTheServerHasNone) {
    EnterWithScore("ann", 30, 500);
    EnterWithScore("bob", 20, 500);
    Net().SaveCache("1s0c100cnct", Document{{"code", 1}});
    // The last two arguments are count and start, so this fetches the second row alone and the
    // next call the first two. The merge must put them in order and keep bob once.
    Net().GetPMHist(1, 500, "", "", Note(), 1, 1);
    Net().GetPMHist(1, 500, "", "", Note(), 2, 0);
    EXPECT_EQ(Outcome(), "ok 1, ok 1");
    PMData& board = *Net().GetTempRankDataHist(1);
    EXPECT_THAT(Ranking(&board), ElementsAre("1 ann", "2 bob"));
    // Bob logged in last, so the board's own rank is his.
    EXPECT_EQ(board.myRank.pm, 2);
    EXPECT_FALSE(Net().GetTempRankData(1));

    // With 31 against ann's 30 bob moves to the top when the rows are sorted again.
    board.myRank.ceng = 31;
    board.ReSort();
    EXPECT_THAT(Ranking(&board), ElementsAre("1 bob", "2 ann"));
    // A page without rows or own data resets the player's rank but keeps the rows, and it changes
    // the same object that `board` refers to.
    Net().SaveTempRankData("1cncthist", Document::parse(R"({"data":{},"list":[]})"));
    EXPECT_EQ(board.myRank.pm, 999999);
    EXPECT_THAT(Ranking(&board), ElementsAre("1 bob", "2 ann"));

    Net().GetPMHist(1, 400, "", "", Note());
    EXPECT_EQ(Outcome(), "failed -6");
    // The past board is dropped at this point, so `board` must not be used any more. The cache
    // file of the current board has to survive that.
    EXPECT_FALSE(Net().GetTempRankDataHist(1));
    EXPECT_TRUE(fs::exists(dataFolder / "1s0c100cnct"));
}

TEST_F(RoundTripThreads, LevelsMessagesGiftsAndOrdersComeBack) {
    Enter("ann");
    // Plus signs, %41 and & would come back changed if the level were not escaped exactly once.
    const std::string level = std::string(20000, '+') + "%41&名";
    Net().SaveLevel("L1", level, {{"author", "ann"}}, Note());
    Net().LoadLevel("L1", Note());
    EXPECT_EQ(Outcome(), "ok 1, ok 1");
    EXPECT_EQ(reply["ldata"], level);

    Net().GetExcel("gameconfig", Note());
    Net().GetExcel("gameconfig", Note());
    EXPECT_EQ(Outcome(), "ok 1, ok 1");
    EXPECT_EQ(reply["data"][1]["name"], "Weekend bonus (+50%)");

    Net().GetLevelConfig(Note());
    Net().GetMail(0, Note());
    Net().GetNotice(0, Note());
    Net().GetHuodong(0, Note());
    Net().Feedback("id", "Lovely & calm", "ann@example.com", Note());
    Net().UploadLog({{"tap", 1, "start", "+"}}, Note());
    EXPECT_EQ(Outcome(), "ok 1, ok 1, ok 1, ok 1, ok 1, ok 1");

    for (const char* code : {"WELCOME", "WELCOME", "NOPE"}) Net().LibaoCard(code, Note());
    // A gift code works once for the player, and an unknown one has a failure of its own.
    EXPECT_EQ(Outcome(), "ok 1, failed -7, failed -8");
    for (const char* number : {"1", "2", "1"}) Net().NewPayOrder({.order = number}, Note());
    EXPECT_EQ(Outcome(), "ok 1, ok 1, failed -2");

    for (const int level : {0, 1}) {
        Net().CheckVersion(level, [this](bool ok, int state) { Note()(ok, {{"code", state}}); });
        EXPECT_EQ(Outcome(), level == 0 ? "ok 1" : "ok 0");
        // State 1 comes with a list of versions; the later answer with state 0 must also clear the
        // list that the first one left.
        EXPECT_EQ(Net().verlist.empty(), level == 1);
    }
}

TEST_F(RoundTripThreads, APausedDownloadResumesToTheSameBytes) {
    constexpr std::int64_t kSize = 16 << 20;
    std::vector<std::int64_t> progress;
    const auto download = [&] {
        Net().DownloadFile("http://live.vorlan.localhost/files/sample.bin", dataFolder / "sample",
                           [&](std::int64_t have, std::int64_t) { progress.push_back(have); });
    };
    download();
    // Pieces of 1 << 16 bytes are reported one by one, so three reports mean 196608 bytes on disk.
    ASSERT_TRUE(WaitUntil([&] { return progress.size() == 3; }));
    Net().Pause = true;
    Wait(1);
    // What came with the frame of the pause is still stored and reported.
    EXPECT_THAT(progress, ElementsAre(1 << 16, 2 << 16, 3 << 16, 4 << 16));
    EXPECT_EQ(fs::file_size(dataFolder / "sample"), 4 << 16);

    Net().Pause = false;
    download();
    ASSERT_TRUE(WaitUntil([&] { return progress.size() == 9; }));
    // Replaces the client in the middle of the download; the new one has only the file to tell it
    // where to go on.
    Launch("Blank");
    download();
    ASSERT_TRUE(WaitUntil([&] { return progress.back() == kSize; }));
    // 16 MiB in pieces of 64 KiB make 256 reports over all three attempts, so no piece was fetched
    // twice.
    EXPECT_EQ(progress.size(), kSize >> 16);

    std::string expected(kSize, '\0');
    std::uint32_t offset = 0;
    // The top byte of the offset times the constant, modulo 2^32: the file begins with 0, 158 and
    // 60. A piece stored at the wrong place would therefore show.
    for (char& byte : expected) byte = static_cast<char>(offset++ * 2654435761U >> 24);
    // Compared inside EXPECT_TRUE, so a failure does not print 16 MiB.
    EXPECT_TRUE(ReadFile(dataFolder / "sample") == expected);
}

TEST_F(RoundTripThreads, AnUpdateFetchesTheMissingBundlesInTurn) {
    std::vector<Network::UpdateList> list;
    Net().CheckUpdate("updatetest", [&](bool, const auto& listed) { list = listed; });
    Frames(3);
    const auto reports = Update(list);
    const std::int64_t garden = fs::file_size(dataFolder / "garden"), harbour = fs::file_size(dataFolder / "harbour");
    EXPECT_THAT(reports, ElementsAre(Report{1, 2, "garden", garden, garden}, Report{2, 2, "harbour", harbour, harbour},
                                     Report{2, 2, "harbour"}));
    // Both files are there already, so only the closing report comes, without sizes.
    EXPECT_THAT(Update(list), ElementsAre(Report{2, 2, "harbour"}));
    EXPECT_THAT(Update({}), ElementsAre(Report()));

    // A partial file under the .temp name is continued, and takes its final name once complete.
    ReplaceFile(dataFolder / "sets/garden.temp", ReadFile(dataFolder / "garden")->substr(0, 100));
    // The unknown bundle ends the run: neither the third one nor a closing report follows.
    EXPECT_THAT(Update({{1, "sets/garden"}, {1, "unknown"}, {1, "sets/harbour"}}),
                ElementsAre(Report{1, 3, "sets/garden", garden, garden}));
    EXPECT_EQ(ReadFile(dataFolder / "sets/garden"), ReadFile(dataFolder / "garden"));
    EXPECT_FALSE(fs::exists(dataFolder / "sets/garden.temp"));
}

TEST_F(RoundTripThreads, AnUpdateSkipsNamesThatAreMissingOrLeaveTheDataFolder) {
    const TemporaryFolder outside;
    const std::string climbing = ".." / outside.Path().filename() / "garden";
    EXPECT_THAT(Update({{1, ""}, {1, outside / "garden"}, {1, climbing}}), ElementsAre(Report{3, 3, climbing}));
    // One error for each of the two paths that lead outside; the empty name is passed over without
    // one.
    EXPECT_EQ(TakeErrors().size(), 2);
    EXPECT_TRUE(fs::is_empty(outside.Path()));
}

TEST_F(RoundTripThreads, NoNameFromAServerReachesTheGamesOwnFiles) {
    Enter("ann");
    for (const std::string name : {"PlayerData.txt", "PlayerDatabak.txt", "Secret.key", "stand-in/garden"}) {
        SCOPED_TRACE(name);
        EXPECT_THAT(Update({{1, name}, {1, name + "/garden"}}), ElementsAre(Report{2, 2, name + "/garden"}));
        EXPECT_FALSE(fs::exists(dataFolder / name));

        ReplaceFile(dataFolder / name, "precious");
        // The leading "./" checks that the name is compared as a path, not letter by letter.
        EXPECT_FALSE(Net().SaveCache("./" + name, Document{{"code", 1}}));
        // The continent is the last part of the cache file's name, so this one would lead back up
        // to the game's file.
        Net().ClearTempRankData(1, "US", "/../" + name);  // A continent comes with the login.
        EXPECT_EQ(ReadFile(dataFolder / name), "precious");
        // Two from the update, one from SaveCache and one from ClearTempRankData.
        EXPECT_EQ(TakeErrors().size(), 4);
    }
}

}  // namespace
}  // namespace tessaline::VorlanFW
