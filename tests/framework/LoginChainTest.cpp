/*
 * Runs the login chain, the server clock queries and the connection probes of UIManager against a
 * scripted host. A test scripts the replies, starts a call with a callback that notes its answer
 * in `heard`, lets frames pass, and then compares the noted answers and the requests sent. The
 * account lives in the shared DataMgr::playerData, which login reads and may replace with the
 * downloaded save, so the tests set its fields just before each login.
 */
#include "framework/data/DataMgr.h"
#include "framework/screens/UIManager.h"
#include "framework/util/Tool.h"
#include "server/VrlFWSettings.h"
#include "support/WebTest.h"

namespace tessaline {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class LoginChainThreads : public ScriptedWebTest {
protected:
    LoginChainThreads() { StartGame(); }

    static UIManager& Manager() { return *UIManager::Instance(); }
    static PlayerData& Player() { return *DataMgr::playerData; }

    // The account and the probe sites are filled in after the restart, so a test that restarts
    // again gets the same login.
    void StartGame() {
        Restart("Game");
        Player().UserName = "ann";
        Player().Password.text = "hunter2";
        VorlanFW::VrlFWSettings::Instance().FirstProbeSite = "first.localhost";
        VorlanFW::VrlFWSettings::Instance().SecondProbeSite = "second.localhost";
    }

    UIManager::Outcome NoteOutcome() {
        return [this](bool ok) { heard.push_back(ok ? "yes" : "no"); };
    }

    std::string LogIn() {
        Manager().Login(NoteOutcome());
        Frames(10);
        return Outcome();
    }

    void SitesAnswer(int first, int second) {
        // The probe address carries a trailing slash; a request for any other address gets the
        // second status.
        host.Play([=](const Request& request) {
            return ScriptedHost::Http(request.address == "first.localhost/" ? first : second);
        });
    }
};

TEST_F(LoginChainThreads, ANewAccountIsUploadedAndItsSaveNeverReplacesAFurtherModel) {
    options.backend.reset();
    StartGame();
    Player().life_score = 50;
    Player().maxScore = 20;
    EXPECT_EQ(LogIn(), "yes");
    EXPECT_EQ(std::tie(Net().userdata.scode, Player().setUpTime, Player().isFirstLogin),
              std::tuple("s2", kStart, false));
    const auto events = driver->app.phone.Calls("Event");
    EXPECT_THAT(events, Contains("Event(CUSTOM, LoginTime, " + Tool::ConvertLongToDateTime(kStart) + ")"));
    EXPECT_THAT(events, Contains("Event(CUSTOM, Newbie-1-OpenGame, 1)"));

    std::filesystem::remove(dataFolder / "Secret.key");  // As on another device.
    StartGame();
    // 49 is behind the uploaded 50, so the save wins and brings back maxScore 20, while the isVip
    // flag set here has to survive the replacement.
    Player().life_score = 49;
    Player().isVip = true;
    EXPECT_EQ(LogIn(), "yes");
    EXPECT_EQ(std::tie(Player().maxScore, Player().isVip, Player().Password.text), std::tuple(20, true, "hunter2"));
    // The merged model is also written to disk, not just held in memory.
    EXPECT_EQ(DataMgr::LoadDataByBF<PlayerData>(dataFolder / "PlayerData.txt"), Player());

    // Now the local model is ahead, 51 against 50, and must be kept.
    Player().life_score = 51;
    EXPECT_EQ(LogIn(), "yes");
    EXPECT_EQ(Player().life_score, 51);

    Manager().GetSeverTime();
    Frames(4);
    // Zeroing the score shows that LoadData really fetches: 51 can return only if the further
    // model was stored.
    Player().life_score = 0;
    Manager().LoadData(NoteOutcome());
    EXPECT_EQ(Outcome(), "yes");
    EXPECT_EQ(Player().life_score, 51);

    Player().Password.text = "wrong";
    EXPECT_EQ(LogIn(), "no");
}

TEST_F(LoginChainThreads, WhereverTheChainBreaksItAnswersOnceAndUploadsNothing) {
    // One reply per step of the chain. The fourth counts as good despite its code of -1. The empty
    // fifth is never sent; it only makes the loop break the fifth step too.
    const std::vector<std::string> good{R"({"code":1,"t":"T","sid":1,"scode":"s1","country":"US","continent":"NA"})",
                                        R"({"code":1,"list":[{"code":"s2","ip":"1","id":2}]})",
                                        R"({"code":1,"uid":7,"secret":"S"})", R"({"code":-1,"gamedata_pwd":"P"})", ""};
    for (std::size_t broken = 0; broken < good.size(); ++broken) {
        for (const std::string bad : {"<html>", R"({"code":0,"list":[]})"}) {
            // The lambda owns its step counter, so each run starts at the first reply. With
            // `broken` at 2, two good replies are followed by a bad one, and exactly three
            // requests go out.
            host.Play([=, step = std::size_t{0}](const Request& request) mutable {
                return Signed(request, step < broken ? good[step++] : bad);
            });
            EXPECT_EQ(LogIn(), "no") << broken << bad;
            EXPECT_THAT(Sent(), SizeIs(broken + 1));
        }
    }
    // An empty password stops the login before any request, and the callback is not called at all.
    Player().Password.text = "";
    EXPECT_EQ(LogIn(), "nothing");
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(LoginChainThreads, ALoginBeforeTheModelIsLoadedUsesTheSavedAccount) {
    DataMgr::SavaPlayerData();
    // From here Player() would dereference null, so the test looks at the first request instead;
    // the name in it must come from the saved file.
    DataMgr::playerData.reset();
    EXPECT_EQ(LogIn(), "no");
    EXPECT_EQ(Sent().at(0).Query()["mname"], "ann");
}

TEST_F(LoginChainThreads, QuittingInMidChainCallsNobody) {
    Manager().Login(NoteOutcome());
    // No frame runs between the login and the quit, so the chain is still open when the game goes
    // away.
    Quit();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(LoginChainThreads, TheClockQueriesAnswerInSeconds) {
    // The week's end is answered as time left, 100 - 40 = 60. Without the fields only one of the
    // two queries answers, with 0.
    for (const auto& [body, expected] : {std::pair{R"({"systime":40,"dend":50,"wend":100})", "40, 60"}, {"{}", "0"}}) {
        const auto note = [this](std::int64_t seconds) { heard.push_back(std::to_string(seconds)); };
        AnswerWith(body);
        Manager().GetSeverTimeNow(note);
        Manager().GetWeekEnd(note);
        EXPECT_EQ(Outcome(), expected);
    }
}

TEST_F(LoginChainThreads, TheProbesAnswerOnceForEitherSite) {
    struct Case {
        int first, second;
        std::size_t requestsInTurn;
        const char *inTurn, *atOnce;
    };
    // The third case tells the two probes apart: in turn, 204 is not accepted and the second site
    // is asked; at once, 204 is enough. In turn, a 200 from the first site spares the second
    // request.
    for (const Case& c : {Case{200, 200, 1, "yes", "yes"}, Case{500, 200, 2, "yes", "yes"},
                          Case{204, 404, 2, "no", "yes"}, Case{500, 404, 2, "no", "no"}}) {
        SCOPED_TRACE(testing::Message() << c.first << " and " << c.second);
        SitesAnswer(c.first, c.second);
        Manager().CheckInternetConnectState(NoteOutcome());
        EXPECT_EQ(Outcome(), c.inTurn);
        EXPECT_THAT(Sent(), SizeIs(c.requestsInTurn));
        Manager().CheckInternetConnectionState(NoteOutcome());
        Skip(10);
        EXPECT_EQ(Outcome(), c.atOnce);
        EXPECT_THAT(Sent(), SizeIs(2));
    }
    Manager().CheckInternetConnection([](bool) { ADD_FAILURE() << "replaced by the next"; });
    Manager().CheckInternetConnection(NoteOutcome());
    // Both calls still get their result, but both go to the later callback. The 500 and 404 of the
    // last case are still in force, hence two times no.
    EXPECT_EQ(Outcome(), "no, no");

    // The header promises 10 bytes and the body has 3, so a status of 200 alone does not count as
    // connected.
    AnswerRaw(ScriptedHost::Http(200, "cut", "Content-Length: 10\r\n"));
    Manager().CheckInternetConnection(NoteOutcome());
    EXPECT_EQ(Outcome(), "no");
}

}  // namespace
}  // namespace tessaline
