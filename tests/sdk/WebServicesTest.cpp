/*
 * Checks the web calls of VorlanApp in two ways. With a scripted host, the tests fix the reply and
 * compare the address sent, the number of attempts and the text that NoteResult() records for the
 * callback. With a backend that stores what it is sent, uploads are read back as a leaderboard.
 * The player is the static VorlanApp::userdata, which the calls read when they build an address.
 * The last test parses leaderboard documents without any web call.
 */
#include <fmt/core.h>

#include "engine/platform/Application.h"
#include "sdk/VorlanApp.h"
#include "support/WebTest.h"

namespace tessaline::VorlanSDK {
namespace {

using testing::IsEmpty;
using Answer = VorlanApp::Answer<DataResult>;

const UserData kAnn{.country = "US", .continent = "NA", .nickname = "Ann", .uid = "u1", .icon = 3, .iconk = 4};

class WebServicesThreads : public ScriptedWebTest {
protected:
    // The player outlives a test, so it is put back for each one; some tests overwrite it.
    WebServicesThreads() { VorlanApp::userdata = kAnn; }

    // Code and message are joined without a space, so code -1 with "no" reads "Success -1no". The
    // same callback also serves GetServerTime and GetPM, whose results are DateResult and PMData.
    Answer NoteResult() {
        return [this](const DataResult& result) {
            const bool answered = result.status == HttpResult::Success;
            heard.push_back(fmt::format("{} {}{}", answered ? "Success" : "Fail", result.code, result.msg));
        };
    }
};

TEST_F(WebServicesThreads, EachSendsItsFieldsAndAnswersEveryKindOfReply) {
    // One row per call. The last four texts are what the callback hears for code -1, for code 0,
    // for a body that is not JSON and for no answer at all; "nothing" means that it is not called.
    struct Service {
        void (*call)(Answer);
        std::string address;
        int retries;
        std::string refused, unknownCode, unreadable, unreachable;
    };
    const std::string offline = "Fail -1网络错误", noBoard = "Success -1排行榜没有数据";
    // After act, the fields stand in alphabetical order, and a new field has to be placed
    // accordingly. GetPM sends the country and continent it is given, not those of kAnn, while
    // GetPMHist leaves both blank.
    const Service services[] = {
        {[](Answer answer) { VorlanApp::GetServerTime(answer); }, "cfgdate.php?&pkg={0}&time={1}&uid=u1", 15, offline,
         offline, offline, offline},
        {[](Answer answer) { VorlanApp::UploadPM(1, 50, answer); },
         "cfgpm.php?act=uploadpm3&ceng=50&continent=NA&country=US&end=9223372036854775807&ext1=&ext2=&icon=3&iconk=4"
         "&nickname=Ann&pkg={0}&pmlimit=0&pmtype=1&scode=&sid=u1&time={1}",
         5, "Success -1no", "nothing", "Success -1", offline},
        {[](Answer answer) { VorlanApp::GetPM(1, answer, "FR", "EU", true, 5, 10, 2); },
         "cfgpm.php?act=getpm2&continent=EU&count=5&country=FR&group=2&needsum=1&nickname=Ann&pkg={0}&pmtype=1&scode="
         "&sid=u1&start=10&time={1}",
         5, noBoard, "nothing", noBoard, offline},
        {[](Answer answer) { VorlanApp::GetPMHist(1, 900, answer); },
         "cfgpm.php?act=getpmhist2&continent=&count=100&country=&end=900&group=0&needsum=0&nickname=Ann&pkg={0}"
         "&pmtype=1&scode=&sid=u1&start=0&time={1}",
         5, noBoard, "nothing", noBoard, offline},
        {[](Answer answer) { VorlanApp::Feedback("id", "hi", "m", "one", "two", answer); },
         "cfgfeedback.php?act=feedback&adid=id&continent=NA&country=US&mail=m&msg=hi&nickname=Ann&pkg={0}&scode="
         "&sid=u1&time={1}&ver={2}",
         5, "Success -1", "Success -1", "Fail -1", "Fail -1"},
    };
    for (const Service& service : services) {
        // The address is fixed before the call and compared with the last attempt below, so a
        // retry has to repeat the time of the first one.
        const std::string address = fmt::format(fmt::runtime(service.address), Application::Identifier(),
                                                VorlanApp::GetCurTime(), Application::Version());
        SCOPED_TRACE(address);
        AnswerRaw({});
        service.call(NoteResult());
        // Long enough for the slowest row: 15 retries give 16 * 18 = 288 seconds, in which 16
        // requests are expected.
        Skip(16 * (service.retries + 3));
        EXPECT_EQ(Outcome(), service.unreachable);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), service.retries + 1);
        EXPECT_THAT(sent.back().address, testing::StartsWith("sdk.vorlan.localhost/api/" + address + "&sign="));
        EXPECT_EQ(sent.back().body, address.starts_with("cfgfeedback") ? "data1=one&data2=two" : "");

        // Any reply that arrives ends the call, even an unreadable one, so a single request is
        // sent here.
        for (const auto& [body, outcome] : {std::pair{R"({"code":-1,"msg":"no"})", service.refused},
                                            {R"({"code":0})", service.unknownCode},
                                            {"<html>", service.unreadable}}) {
            AnswerWith(body);
            service.call(NoteResult());
            EXPECT_EQ(Outcome(), outcome) << body;
            EXPECT_EQ(Sent().size(), 1);
        }
    }
}

TEST_F(WebServicesThreads, TheLeaderboardsNeedAPlayerAndABoardThatIsOpen) {
    AnswerWith(R"({"code":1})");
    VorlanApp::cursertime = 100;
    // The board's end, 99, lies before the server time of 100, so nothing is sent. An end of
    // exactly 100 still counts as open further down.
    VorlanApp::UploadPM(1, 1, NoteResult(), 99);
    VorlanApp::userdata.nickname = "";
    VorlanApp::UploadPM(1, 1, NoteResult());
    // Replaces the whole record, which leaves uid empty; a nickname alone is not enough for any of
    // the three calls.
    VorlanApp::userdata = {.nickname = "Ann"};
    VorlanApp::UploadPM(1, 1, NoteResult());
    VorlanApp::GetPM(1, NoteResult());
    VorlanApp::GetPMHist(1, 1, NoteResult());
    EXPECT_EQ(Outcome(), "nothing");
    EXPECT_THAT(Sent(), IsEmpty());

    VorlanApp::userdata = kAnn;
    VorlanApp::UploadPM(1, 1, NoteResult(), 100);
    EXPECT_EQ(Outcome(), "Success 1");
}

TEST_F(WebServicesThreads, TheBackendKeepsTheClockAndTheScores) {
    // Without the scripted host, the scores survive from one call to the next.
    options.backend.reset();
    Launch("Blank");
    DateResult date;
    VorlanApp::GetServerTime([&](const DateResult& result) { date = result; });
    Frames(2);
    EXPECT_EQ(std::tuple(date.code, date.cursertime, date.day_end_last), std::tuple(1, kStart, kStart - 8 * 3600));
    EXPECT_EQ(VorlanApp::week_end, date.week_end);

    VorlanApp::userdata = {.nickname = "Bob", .uid = "u2"};
    VorlanApp::UploadPM(1, 70, NoteResult(), date.week_end);
    VorlanApp::userdata = kAnn;
    VorlanApp::UploadPM(1, 50, NoteResult(), date.week_end, "extra");
    VorlanApp::Feedback("id", "Lovely & calm", NoteResult());
    PMData page(nullptr);
    VorlanApp::GetPM(
        1, [&](const PMData& result) { page = result; }, "", "", true);
    EXPECT_EQ(Outcome(), "Success 1, Success 1, Success 1");
    EXPECT_EQ(page.sum, 2);
    // A reference into page, so that the check after ReSort() sees the rank change in place.
    const PMRank& mine = page.myRank.value();
    EXPECT_EQ(std::tie(mine.pm, mine.ceng, mine.ext1, mine.iconk, mine.continuet),
              std::tuple(2, 50, "extra", "4", "NA"));

    // Only the player's own row is edited. ReSort() has to carry the 80 into the list, where it
    // passes Bob's 70 and moves him to index 1 with rank 2.
    page.myRank->ceng = 80;
    page.ReSort();
    EXPECT_EQ(std::tuple(mine.pm, page.list->at(1).nickname, page.list->at(1).pm), std::tuple(1, "Bob", 2));
}

TEST(SdkLeaderboard, RowsTakeDefaultsForWhatTheyLack) {
    EXPECT_FALSE(PMData(Document{{"code", 1}}).list);
    // A row with some fields but no rank gets 999999, while an empty object and a plain number get
    // 0. Numbers and texts are converted both ways, and an array in place of a number gives 0.
    const PMData page(Document::parse(R"({"list":[{"pm_sid":7,"pm_ceng":"12","pm_time":[]},{},3]})"));
    const auto& rows = page.list.value();
    EXPECT_EQ(std::tie(rows[0].sid, rows[0].ceng, rows[0].time, rows[0].pm), std::tuple("7", 12, 0, 999999));
    EXPECT_EQ(std::tie(rows[1].pm, rows[2].pm), std::tuple(0, 0));
    EXPECT_FALSE(page.myRank);
}

}  // namespace
}  // namespace tessaline::VorlanSDK
