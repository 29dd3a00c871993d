/*
 * Runs the signed client, its cache and its downloads against a scripted host, inside the launched
 * application. A test plays an answer, posts or downloads, lets frames pass and then looks at
 * three records: what the host was sent, what the callbacks heard and which errors were logged.
 * Sent(), Outcome() and TakeErrors() are read in steps, so their order within a test matters. The
 * download fixture does the same with a file that is already partly there.
 */
#include <fmt/core.h>

#include "engine/platform/Files.h"
#include "engine/platform/Time.h"
#include "sdk/Http.h"
#include "sdk/VorlanSettings.h"
#include "server/VrlFW.h"
#include "server/VrlFWSettings.h"
#include "support/ScopedTimeZone.h"
#include "support/WebTest.h"

namespace tessaline {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The scripted host signs its answer over the `time` in the query, so the address carries one.
constexpr const char* kUrl = "http://a.localhost/x?time=0";

class SignedClientThreads : public ScriptedWebTest {};

TEST_F(SignedClientThreads, AFailedAttemptWaitsOutTheTimeoutAndIsSentAgainUnchanged) {
    AnswerRaw(ScriptedHost::Http(503));
    Net().Post(kUrl, 0, 1, {{"b", "1 2"}, {"a", "&"}}, Note());
    Wait(8);
    // Sent() also forgets what it returns, so the request read after the next wait is the second
    // attempt.
    EXPECT_THAT(Sent(), SizeIs(1));
    Wait(8);
    EXPECT_EQ(Sent().at(0).body, "b=1+2&a=%26");
    EXPECT_EQ(Outcome(), "failed -1");
    EXPECT_EQ(reply["error"], "HTTP 503");

    Net().Post(kUrl, 0, 5, {}, Note());
    // These frames let the first attempt meet the 503 before the answer changes. The second
    // attempt then succeeds, and the retries that remain are not used.
    Frames(2);
    AnswerWith(R"({"code":1})");
    Skip(60);
    EXPECT_THAT(Sent(), SizeIs(2));
    EXPECT_EQ(Outcome(), "ok 1");
}

TEST_F(SignedClientThreads, HeldRequestsLeaveOnReleaseAndAnswerInTheirOrder) {
    host.Play([](const Request& request) { return Signed(request, "{\"code\":" + request.Query()["n"] + "}"); });
    Net().IsPauseRequest = true;
    for (const char* n : {"3", "1", "2"}) Net().Post(std::string(kUrl) + "&n=" + n, 0, {}, Note());
    // Twenty simulated seconds on hold neither send a request nor use up its timeout, or a failure
    // would be heard below.
    Skip(20);
    EXPECT_THAT(Sent(), IsEmpty());
    Net().IsPauseRequest = false;
    EXPECT_EQ(Outcome(), "ok 3, ok 1, ok 2");
}

TEST_F(SignedClientThreads, RequestsOutliveTheSceneButNotTheirHostWhichIsMadeAgain) {
    Net().IsPauseRequest = true;
    Net().Post(kUrl, 0, {}, Note());
    Scene::Current().LoadNow("Blank");
    Net().IsPauseRequest = false;
    EXPECT_EQ(Outcome(), "ok 0");
    EXPECT_TRUE(Scene::Current().Root().Find("VrlSDK"));

    Net().Post(kUrl, 0, {}, Note());
    Scene::Current().Root().At("VrlFW").Destroy();
    // Destroying the host object drops its pending request without calling back. The next Post
    // makes the object anew.
    EXPECT_EQ(Outcome(), "nothing");
    Net().Post(kUrl, 0, {}, Note());
    EXPECT_EQ(Outcome(), "ok 0");
    EXPECT_TRUE(Scene::Current().Root().Find("VrlFW"));
}

TEST_F(SignedClientThreads, TheServerClocksGainAtMostASecondAFrameAndLoseNone) {
    // Clears the fraction left by the launch frames, so that the sums below start from zero.
    Net().GetVrlFW().lastdelta = 0;
    const auto clocksAfter = [this](double frame) {
        driver->app.engine.RunFrame(frame);
        return std::pair(Net().cursertime, VorlanSDK::VorlanApp::cursertime);
    };
    // Of 2.5 seconds, one is counted at once and 1.5 are kept. The next frame counts another and
    // keeps 0.5, which is too little for the third frame to count.
    EXPECT_THAT(clocksAfter(2.5), testing::Pair(1, 1));
    EXPECT_THAT(clocksAfter(0), testing::Pair(2, 2));
    EXPECT_THAT(clocksAfter(0), testing::Pair(2, 2));
    EXPECT_FLOAT_EQ(Net().GetVrlFW().lastdelta, 0.5f);
}

TEST_F(SignedClientThreads, TheTimeIsUnixTimeUnderDaylightSavingToo) {
    // In this southern zone daylight saving runs from October to April, so the fixed January start
    // falls within it. A detour through local time that ignored it would be an hour off.
    const ScopedTimeZone summerInJanuary("AEST-10AEDT,M10.1.0,M4.1.0/3");
    EXPECT_EQ(SignedClient::GetCurTime(), kStart);
}

TEST_F(SignedClientThreads, ACacheGivesBackWhatWasSavedButOnlyUnderItsKey) {
    VorlanSDK::Http& http = VorlanSDK::Http::instance();
    // The text holds a plus, an escape and the separator of signed replies, none of which may be
    // altered by saving and loading.
    const Document page{{"updtime", 12}, {"name", "a+b %41 |&&| 名"}};
    ASSERT_TRUE(http.SaveCache("pages/1", page));
    EXPECT_EQ(http.GetCacheData("pages/1"), page);
    EXPECT_EQ(http.GetCacheTime("pages/1"), 12);

    // The key depends on this setting, so the file saved above can no longer be read. Asking for
    // its time quietly gives 0, while asking for its data logs an error.
    VorlanSDK::VorlanSettings::AndAdjustToken.Set("another");
    EXPECT_EQ(http.GetCacheTime("pages/1"), 0);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(Net().GetCacheData("pages/1"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("获取本地缓存结果异常: pages/1"));

    // "pages/1" is a file by now, so no folder of that name can be made and the save reports
    // failure.
    EXPECT_FALSE(http.SaveCache("pages/1/inside-a-file", page));
    http.ClearCache("pages/1");
    EXPECT_FALSE(fs::exists(dataFolder / "pages/1"));
}

TEST_F(SignedClientThreads, ACacheKeyCannotLeaveTheDataFolder) {
    const TemporaryFolder outside;
    ASSERT_TRUE(Net().SaveCache("inside", Document{{"code", 1}}));
    // A copy of a properly saved entry, so that only its place, and not its content, can be the
    // reason for refusing it.
    fs::copy(dataFolder / "inside", outside / "file");
    // One key is an absolute path, which would replace the data folder when joined to it; the
    // other climbs out through "..".
    for (const std::string key : {outside / "file", ".." / outside.Path().filename() / "file"}) {
        EXPECT_EQ(Net().GetCacheData(key), nullptr);
        EXPECT_FALSE(Net().SaveCache(key, Document{{"code", 2}}));
        Net().ClearCache(key);
        // One error each for the read, the save and the clearing.
        EXPECT_THAT(TakeErrors(), SizeIs(3));
        EXPECT_EQ(ReadFile(outside / "file"), ReadFile(dataFolder / "inside"));
    }
}

// The backend here is another program's: this run never writes the stand-in's folder, but that program may.
TEST_F(SignedClientThreads, NoNameThatAReplyChoosesReachesAFileTheGameKeeps) {
    using VorlanFW::Network;
    using Report = Network::DownloadData;
    PretendLoggedIn();
    for (const std::string name :
         {"PlayerData.damaged.1.txt", "PlayerDatabak.damaged.7.txt", "PlayerData.lock", "stand-in/backend.db"}) {
        SCOPED_TRACE(name);
        host.Play([name](const Request& request) {
            // The length matches the seven bytes of "hostile", so nothing but the name stands in
            // the way of this download.
            if (request.method == "HEAD") return ScriptedHost::Http(200, "", "Content-Length: 7\r\n");
            if (request.method == "GET") return ScriptedHost::Http(200, "hostile");
            const std::string act = request.Query()["act"];
            if (act == "gameexcel") return Signed(request, R"({"code":1,"data":[{"ver":1,"abname":")" + name + "\"}]}");
            if (act == "login") {
                // The continent becomes part of a cache key, where "/../" would lead back up to
                // the named file.
                return Signed(request, R"({"code":1,"sid":"2","scode":"s2","t":"T","country":"US","continent":"/../)" +
                                           name + "\"}");
            }
            return Signed(request, R"({"code":1,"list":[]})");
        });

        // As a bundle.
        std::vector<Network::UpdateList> list;
        Net().CheckUpdate("updatetest", [&](bool, const auto& listed) { list = listed; });
        // The list is filled by the callback during these frames, so the download cannot be
        // started before them.
        Frames(3);
        std::vector<Report> reports;
        Net().DownloadUpdate(list, [&](const Report& report) { reports.push_back(report); });
        Frames(5);
        // The entry is still reported, although no file was written for it.
        EXPECT_THAT(reports, ElementsAre(Report{1, 1, name}));
        EXPECT_FALSE(fs::exists(dataFolder / name));

        // As a cache key, through the continent that a login brings.
        ReplaceFile(dataFolder / name, "precious");
        Net().Login("ann", "password", Note());
        EXPECT_EQ(Outcome(), "ok 1");
        const auto& user = Net().userdata;
        Net().GetPMCache(0, 1, user.country, user.continent, Note());
        EXPECT_EQ(Outcome(), "ok 1");
        EXPECT_EQ(ReadFile(dataFolder / name), "precious");
        Net().ClearTempRankData(1, user.country, user.continent);
        EXPECT_EQ(ReadFile(dataFolder / name), "precious");

        EXPECT_THAT(TakeErrors(),
                    testing::AllOf(SizeIs(4), testing::Each(HasSubstr("is one of the game's own files"))));
    }
}

TEST_F(SignedClientThreads, ACachedRequestFallsBackOnTheLastGoodReply) {
    const auto ask = [this] {
        Net().Post(std::string(kUrl) + "&pass=P1&secret=P2&gamedata_pwd=P3&code=x", 0, 0, {}, "table", Note());
        Skip(10);
        return Outcome();
    };
    AnswerWith(R"({"code":-1})");
    // Nothing has been saved yet, so the refusal itself comes through. Once a reply with code 1
    // has been kept, the same refusal gives that reply instead.
    EXPECT_EQ(ask(), "ok -1");
    AnswerWith(R"({"code":1,"v":"a%2bb"})");
    EXPECT_EQ(ask(), "ok 1");
    AnswerWith(R"({"code":-1})");
    EXPECT_EQ(ask(), "ok 1");
    AnswerRaw(ScriptedHost::Http(200, "garbage"));
    EXPECT_EQ(ask(), "ok 1");
    // The kept value is the decoded one: %2b became a plus once, and was not decoded again on
    // loading.
    EXPECT_EQ(reply["v"], "a+b");
    // Passwords and secrets in the address are masked in the log, other fields are not. The
    // refusals with code -1 log nothing.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("请求结果异常: http://a.localhost/x?time=0&pass=***&secret=***&gamedata_pwd=***&code=x"));
    AnswerRaw({});
    // With no response at all there is no fallback, even though a good reply is cached.
    EXPECT_EQ(ask(), "failed -1");
}

class DownloadThreads : public ScriptedWebTest {
protected:
    using Report = std::pair<std::int64_t, std::int64_t>;

    // The stated length stays 6 whatever the body, so a shorter body looks like a broken transfer.
    static ScriptedHost::Response Partial(const std::string& range, const std::string& body) {
        return ScriptedHost::Http(206, body, "Content-Range: bytes " + range + "\r\nContent-Length: 6\r\n");
    }

    /// The server's file is "0123456789", of which the first four bytes are here already.
    void Resume(const ScriptedHost::Response& get, const ScriptedHost::Response& head = kHead) {
        ReplaceFile(file, "0123");
        host.Play([=](const Request& request) { return request.method == "HEAD" ? head : get; });
        Start();
    }

    void Start() {
        // Each start begins an empty list, but a download still running from an earlier start goes
        // on adding to it.
        reports.clear();
        Net().DownloadFile("http://a.localhost/f", file,
                           [this](auto have, auto total) { reports.emplace_back(have, total); });
        Frames(5);
    }

    static inline const auto kHead = ScriptedHost::Http(200, "", "Content-Length: 10\r\n");
    const fs::path file = dataFolder / "folder/file";
    std::vector<Report> reports;
};

TEST_F(DownloadThreads, OnlyTheRestOrTheWholeOfTheFileIsWritten) {
    struct Case {
        const char* what;
        ScriptedHost::Response get;
        std::string content;
        std::vector<Report> reports;
    };
    // A part counts only if it starts at byte 4 of 10, and a whole only if it has the 10 bytes
    // that HEAD promised; "log in first" has 12. What arrives of a good part is kept even when it
    // is cut short, so a later start can go on from byte 6.
    const Case cases[] = {
        {"the rest", Partial("4-9/10", "456789"), "0123456789", {{10, 10}}},
        {"the whole", ScriptedHost::Http(200, "abcdefghij"), "abcdefghij", {{10, 10}}},
        {"cut short", Partial("4-9/10", "45"), "012345", {{6, 10}}},
        {"an error page", ScriptedHost::Http(404, "absent"), "0123", {}},
        {"a page in its place", ScriptedHost::Http(200, "log in first"), "0123", {}},
        {"another part", Partial("0-5/10", "012345"), "0123", {}},
        {"part of another file", Partial("4-9/99", "456789"), "0123", {}},
        {"too much", ScriptedHost::Http(206, "456789ab", "Content-Range: bytes 4-11/10\r\n"), "0123", {}},
        {"dropped", {}, "0123", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Resume(c.get);
        // The first request is the HEAD that asks for the length; the second asks for what follows
        // the four bytes on disk.
        EXPECT_EQ(Sent().at(1).range, "bytes=4-10");
        EXPECT_EQ(ReadFile(file), c.content);
        EXPECT_EQ(reports, c.reports);
    }
}

TEST_F(DownloadThreads, NothingIsFetchedWithoutALengthOrForACompleteFile) {
    // An error status, no length, trailing letters and a negative number all count as no length,
    // so the GET is not sent.
    for (const auto& head : {ScriptedHost::Http(404), ScriptedHost::Response{"HTTP/1.1 200 OK\r\n\r\n"},
                             ScriptedHost::Http(200, "", "Content-Length: 10x\r\n"),
                             ScriptedHost::Http(200, "", "Content-Length: -1\r\n")}) {
        Resume(Partial("4-9/10", "456789"), head);
        EXPECT_THAT(Sent(), SizeIs(1)) << head.bytes;
        EXPECT_THAT(reports, IsEmpty());
    }
    // Four bytes of four are here, so completion is reported without a GET.
    Resume({}, ScriptedHost::Http(200, "", "Content-Length: 4\r\n"));
    EXPECT_THAT(Sent(), SizeIs(1));
    EXPECT_THAT(reports, ElementsAre(Report(4, 4)));
}

TEST_F(DownloadThreads, AStalledDownloadKeepsItsFileToItselfUntilItTimesOut) {
    VorlanFW::VrlFWSettings::Instance().网络模块默认超时秒数 = 1;
    Resume({Partial("4-9/10", "45").bytes, true});
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is being downloaded already")));
    // The second start emptied the list and ran five frames, in each of which the stalled download
    // reported 6 of 10.
    EXPECT_THAT(reports, testing::AllOf(SizeIs(5), testing::Each(Report(6, 10))));

    // Lets the one-second timeout pass, which frees the file. The new start then resumes at byte
    // 6, with both received bytes kept.
    Wait(1);
    host.Play([](const Request& request) {
        return request.method == "HEAD" ? kHead : ScriptedHost::Http(206, "6789", "Content-Range: bytes 6-9/10\r\n");
    });
    Start();
    EXPECT_THAT(reports, ElementsAre(Report(10, 10)));
    EXPECT_EQ(ReadFile(file), "0123456789");
}

}  // namespace
}  // namespace tessaline
