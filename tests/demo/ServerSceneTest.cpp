/*
 * Drives the server test scene through its buttons and fields, and checks the log lines, requests
 * and files that result. The same fixture template runs over a working server, for whole player
 * journeys, or over a scripted one, for exact requests and failures. A press empties the log,
 * taps, lets frames pass and returns the new lines, so most checks read as one button and its
 * output. The steps of a journey build on each other: account, server list, server login, then
 * what a player may do.
 */
#include <fmt/core.h>

#include "demo/NetworkTest.h"
#include "demo/SceneLog.h"
#include "framework/assets/ABManager.h"
#include "support/WebTest.h"

namespace tessaline {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// 16 MiB, or 16777216 bytes, the count the finished download logs.
constexpr std::uintmax_t kSampleSize = 16 << 20;

/// Works the server test scene by its controls, against either kind of server.
template <class Base>
class AtServerScene : public Base {
protected:
    // The log is a member and so exists before this body runs, which lets it catch lines from the
    // launch too. Names from Base need `this->` because Base depends on the template parameter.
    AtServerScene() { this->Launch("Testscene3"); }

    // Looked up on each call, because a test that opens the scene again gets a new script.
    static NetworkTest& Script() { return *Scene::Current().FindAll<NetworkTest>().at(0); }

    void Type(std::string_view field, const std::string& text) {
        this->Tap(field);
        this->driver->Type(text);
    }

    /// What the scene logs about one press.
    Lines Press(std::string_view button) {
        // Lines still waiting from earlier steps are dropped here. A test that wants them must
        // take the log before the next Press.
        log.Take();
        this->Tap(button);
        this->Frames(12);
        return log.Take();
    }

    SceneLog log{{"NetworkTest"}};
};

using ServerSceneTest = AtServerScene<WebTest>;
using ScriptedServerSceneTest = AtServerScene<ScriptedWebTest>;

auto Succeeds() {
    return HasSubstr(R"("code":1)");
}

auto FailsWith(int errorCode) {
    return HasSubstr(fmt::format(R"("errorcode":{})", errorCode));
}

TEST_F(ServerSceneTest, IsWalkedFromLoginToMailAndLogsNoSecret) {
    // Neither the server list nor the server time has been fetched yet, so both buttons only log
    // what is missing. The upload button logs it twice because it sends two scores.
    EXPECT_THAT(Press("btnlogser"), ElementsAre("请先获取服务器列表"));
    EXPECT_THAT(Press("btnuploadpm"), ElementsAre("请先获取服务器时间", "请先获取服务器时间"));

    Type("userField", "ann");
    Type("pwdField", "opensesame");
    Type("inNickname", "Annie");
    Type("inLibaoCard", "WELCOME");
    // One dot for each of the ten letters of the password.
    EXPECT_EQ(TextOf("pwdField/Text"), "••••••••••");
    // The account does not exist yet, so the refused login turns into a registration. The second
    // press finds the account and logs in directly.
    EXPECT_THAT(Press("loginBtn"), ElementsAre("登陆失败", "注册并登陆成功"));
    EXPECT_THAT(Press("loginBtn"), ElementsAre("登陆成功"));
    EXPECT_THAT(Press("serlistBtn"), ElementsAre(HasSubstr(R"("code":"s4")")));
    EXPECT_THAT(Press("btnlogser"), ElementsAre(HasSubstr(R"("uid")")));
    EXPECT_THAT(Press("btnGetTime"), ElementsAre(HasSubstr(R"("wend")")));
    // With no save on the server, the first press stores one and then creates the character. The
    // next press finds that save and logs its contents.
    EXPECT_THAT(Press("btnNickname"),
                ElementsAre("当前区服没有档案", StartsWith("存档成功:{"), MatchesRegex("创角成功: .*Annie.*")));
    EXPECT_THAT(Press("btnNickname"), ElementsAre(HasSubstr("gamedata_savever")));
    EXPECT_THAT(Press("btnuploadpm"), ElementsAre(Succeeds(), Succeeds()));
    const auto ranked = HasSubstr("Annie");
    EXPECT_THAT(Press("btngetpm"), ElementsAre("查询国家排行榜", ranked, "查询七大州排行榜", ranked, "查询全球排行榜",
                                               ranked, "查询分组赛排行榜", ranked));
    EXPECT_THAT(Press("btnLibaoCard"), ElementsAre(Succeeds()));
    EXPECT_THAT(Press("btnLibaoCard"), ElementsAre(FailsWith(ErrorCode::Ban)));
    for (const char* button : {"btngetexcel", "btngetlevel"})
        EXPECT_THAT(Press(button), ElementsAre(dataFolder.Path().string(), Succeeds())) << button;
    EXPECT_THAT(Press("btngethuodong"), ElementsAre(Succeeds()));
    EXPECT_THAT(Press("btnGetMail"), ElementsAre("获取邮件内容", Succeeds(), "获取公告内容", Succeeds()));
    EXPECT_THAT(Press("btnappstore"), IsEmpty());
    EXPECT_THAT(driver->app.phone.Calls("startActivity"), SizeIs(1));

    // Read after the walk, when the logins have filled in these values. The list also holds two
    // member names, since a logged reply must lose the name along with the value.
    const auto& user = Net().userdata;
    for (const std::string& secret : Lines{"opensesame", user.secret, user.savepwd, "secret", "gamedata_pwd"})
        EXPECT_THAT(LogLines(), Not(Contains(HasSubstr(secret))));

    Type("pwdField", "typo");
    // A wrong password begins like an unknown account, with a refused login. The attempt to
    // register then tells the two apart.
    EXPECT_THAT(Press("loginBtn"), ElementsAre("登陆失败", "密码不正确"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The README's steps. Until the server login there is no player to hold a code, which must not read as one used.
TEST_F(ServerSceneTest, WelcomeIsRedeemedFromANewFolderOnceAServerLoginMadeAPlayer) {
    Type("userField", "cal");
    Type("pwdField", "letmein");
    Type("inLibaoCard", "WELCOME");
    // One matcher for three stages: before the account exists, after it is registered, and after
    // the account login with its server list. Each refusal must leave the code unspent, or the
    // last press could not succeed.
    const auto noPlayerYet = ElementsAre(FailsWith(ErrorCode::NotExist));
    EXPECT_THAT(Press("btnLibaoCard"), noPlayerYet);
    EXPECT_THAT(Press("loginBtn"), ElementsAre("登陆失败", "注册并登陆成功"));
    EXPECT_THAT(Press("btnLibaoCard"), noPlayerYet);
    EXPECT_THAT(Press("loginBtn"), ElementsAre("登陆成功"));
    EXPECT_THAT(Press("serlistBtn"), ElementsAre(Succeeds()));
    EXPECT_THAT(Press("btnLibaoCard"), noPlayerYet);
    EXPECT_THAT(Press("btnlogser"), ElementsAre(HasSubstr(R"("uid")")));
    EXPECT_EQ(Net().userdata.scode, "s1");
    EXPECT_THAT(Press("btnLibaoCard"), ElementsAre(AllOf(Succeeds(), HasSubstr(R"("item":"bomb")"))));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ServerSceneTest, ADownloadIsPausedAndResumedEvenAcrossVisits) {
    const fs::path file = dataFolder / "sample.bin";
    EXPECT_EQ(TextOf("SliderValue"), "0.0%");
    Tap("startBtn");
    // Waits for more than a tenth of the file, so that the pause falls in the middle of the
    // download.
    ASSERT_TRUE(WaitUntil([] { return Script().ProgressBar->Value() > 0.1f; }));
    EXPECT_THAT(Press("pauseBtn"), Contains("暂停下载"));

    const std::uintmax_t kept = fs::file_size(file);
    // While paused, the start button must neither log nor fetch anything, so the file keeps its
    // size.
    EXPECT_THAT(Press("startBtn"), IsEmpty());
    EXPECT_EQ(fs::file_size(file), kept);
    // The factor 1.f makes this a division of floats. Whole numbers would give 0 for a partial
    // file.
    EXPECT_FLOAT_EQ(Script().ProgressBar->Value(), 1.f * kept / kSampleSize);
    // Whole numbers round down: with 2000000 bytes kept, 200000000 / 16777216 gives 11%.
    EXPECT_EQ(TextOf("SliderValue"), fmt::format("{}%", kept * 100 / kSampleSize));
    EXPECT_EQ(TextOf("pauseBtn/Label"), "继续下载");

    // Opens the same scene anew. The label still offers to resume, so the pause belongs to the
    // download and not to the script that began it.
    Press("Stage3");
    EXPECT_EQ(TextOf("pauseBtn/Label"), "继续下载");
    Tap("pauseBtn");
    EXPECT_EQ(TextOf("pauseBtn/Label"), "暂停下载");
    // The resumed download is running again, so a second start is refused with an error instead of
    // writing to the same file twice.
    Tap("startBtn");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is being downloaded already")));
    ASSERT_TRUE(WaitUntil([this] { return TextOf("SliderValue") == "100%"; }));
    EXPECT_THAT(log.Take(), Contains("继续下载"));
    EXPECT_EQ(fs::file_size(file), kSampleSize);
    // The file is already whole, so the press reports its full size within the few frames of a
    // Press.
    EXPECT_THAT(Press("startBtn"), ElementsAre("已接收数据: 16777216"));
}

TEST_F(ServerSceneTest, AnUpdateFetchesTheMissingBundlesAndLoadsThemAll) {
    EXPECT_THAT(Press("btndownloadab"), ElementsAre("garden 下载完毕", "harbour 下载完毕", "全部下载完毕"));
    // Leaves harbour on disk, so the second update has just garden to fetch.
    fs::remove(dataFolder / "garden");
    EXPECT_TRUE(ABManager::LoadResource<Sprite>("tiles/rose"));
    EXPECT_TRUE(ABManager::LoadResource<Sprite>("tiles/lagoon"));
    EXPECT_THAT(Press("btndownloadab"), ElementsAre("garden 下载完毕", "全部下载完毕"));
}

TEST_F(ServerSceneTest, ShowImageFillsTheGridInOrderUntilItIsFull) {
    const auto sprite = Resources::Load<Sprite>("Images/UI/trophy");
    Script().ShowImage(sprite);
    EXPECT_EQ(Get("ImgGrid/1").GetComponent<Image>()->GetSprite(), sprite);
    EXPECT_NE(Get("ImgGrid/2").GetComponent<Image>()->GetSprite(), sprite);
    // Together with the call above this makes seven, enough to fill the grid. Calls past the last
    // free image, including the one with null, must leave the images as they are.
    for (int i = 0; i < 6; ++i) Script().ShowImage(sprite);
    Script().ShowImage(nullptr);
    for (const auto& image : Script().imgList) EXPECT_EQ(image->GetSprite(), sprite);
}

TEST_F(ServerSceneTest, TheScriptWorksWithoutItsControls) {
    // The JSON names no controls, so the script runs with none assigned. Its log line must still
    // come, and without errors.
    const auto bare = Spawn(R"({"components": {"NetworkTest": {}}})").GetComponent<NetworkTest>();
    Frames();
    bare->OnClickStop();
    bare->OnClickStop();
    Frames(10);
    EXPECT_THAT(log.Take(), Contains(StartsWith("已接收数据: ")));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ScriptedServerSceneTest, ButtonsSendTheirRequests) {
    PretendLoggedIn();
    // Comes back as the `end` value of the uploads below.
    Net().week_end = 99;
    Type("userField", "bob");
    const auto sent = [this](const char* button, const Lines& keys) {
        // Throws away the requests sent so far, so the list holds those of this press alone.
        Sent();
        Press(button);
        Lines requests;
        for (const Request& request : Sent()) {
            std::string& values = requests.emplace_back(request.Query()["act"]);
            // Joins the act and the chosen values with commas: "uploadpm2,1,1,99" is pmtype 1,
            // ceng 1 and end 99. A value that is missing or empty leaves a bare comma, as in
            // "getpm2,1,,NA".
            for (const std::string& key : keys) values += "," + request.Query()[key];
        }
        return requests;
    };
    EXPECT_THAT(sent("regBtn", {"mname"}), ElementsAre("reg,bob"));
    EXPECT_THAT(sent("btncheckversion", {"code"}), ElementsAre("gameexcel,updatetest"));
    EXPECT_THAT(sent("btnuploadpm", {"pmtype", "ceng", "end"}),
                UnorderedElementsAre("uploadpm2,1,1,99", "uploadpm2,20000,1,99"));
    EXPECT_THAT(sent("btngetpm", {"pmtype", "country", "continent"}),
                UnorderedElementsAre("getpm2,1,US,", "getpm2,1,,NA", "getpm2,1,,", "getpm2,20000,,"));
}

TEST_F(ScriptedServerSceneTest, RepliesAreLoggedWithoutSecretsAtAnyDepth) {
    // Members are dropped by name, inside arrays too. The value "secret" under "n" stays, because
    // values are not searched.
    AnswerWith(R"({"code":1,"secret":"a","rows":[{"gamedata_pwd":"b","n":"secret"}]})");
    EXPECT_THAT(Press("btngethuodong"), ElementsAre(R"({"code":1,"rows":[{"n":"secret"}]})"));
    // A reply without a signature is not accepted, so the scene has no document to show and logs
    // "null".
    AnswerRaw(ScriptedHost::Http(200, "unsigned"));
    EXPECT_THAT(Press("btnGetMail"), ElementsAre("获取邮件内容", "null", "获取公告内容", "null"));
}

TEST_F(ScriptedServerSceneTest, FailuresEndTheirChains) {
    PretendLoggedIn();
    Type("pwdField", "opensesame");
    // An empty object carries no code. Login and update end silently on it, while the nickname
    // button reports a plain failure.
    AnswerWith("{}");
    EXPECT_THAT(Press("loginBtn"), IsEmpty());
    EXPECT_THAT(Press("btndownloadab"), IsEmpty());
    EXPECT_THAT(Press("btnNickname"), ElementsAre(FailsWith(ErrorCode::Fail)));

    // Knows no account and no save, refuses to save, and hangs up on the rest.
    host.Play([](const Request& request) {
        const std::string act = request.Query()["act"];
        if (act == "login" || act == "load3") return Signed(request, R"({"code":-1,"gamedata_pwd":"P"})");
        return act == "save4" ? Signed(request, R"({"code":-2})") : ScriptedHost::Response{};
    });
    // The missing save leads on to storing one. The -2 given for that ends the chain as Resubmit,
    // and no character is created.
    EXPECT_THAT(Press("btnNickname"), ElementsAre("当前区服没有档案", FailsWith(ErrorCode::Resubmit)));
    // Tapped without a Press, so its two requests stay open while the login is tried.
    Tap("btnGetMail");
    EXPECT_THAT(Press("loginBtn"), ElementsAre("登陆失败"));
    // Lets the unanswered requests run out. The two from the mail button fail first, then the
    // registration that followed the refused login.
    Skip(1200);
    EXPECT_THAT(log.Take(), ElementsAre(FailsWith(ErrorCode::NoNetwork), FailsWith(ErrorCode::NoNetwork), "网络失败"));
}

TEST_F(ScriptedServerSceneTest, ProgressIsRoundedDownAndAnEmptyFileIsComplete) {
    host.Play([](const Request& request) {
        if (request.Query()["act"] == "gameexcel")
            return Signed(request, R"({"code":1,"data":[{"ver":1,"abname":"moss"}]})");
        if (request.address.ends_with("sample.bin")) return ScriptedHost::Http(200);
        // Promises three bytes but delivers two, so the download stays unfinished at 2 of 3. That
        // is 66.67 percent, shown as 66%.
        return ScriptedHost::Http(200, request.method == "GET" ? "ab" : "", "Content-Length: 3\r\n");
    });
    // Each also holds for an empty list, so the list must be checked for lines as well.
    EXPECT_THAT(Press("btndownloadab"), AllOf(Not(IsEmpty()), Each("下载中: moss  2/3")));
    EXPECT_EQ(TextOf("SliderValue"), "66%");

    // No bytes of none must count as complete, although the share cannot be had by dividing 0 by
    // 0.
    EXPECT_THAT(Press("startBtn"), ElementsAre("已接收数据: 0"));
    EXPECT_EQ(TextOf("SliderValue"), "100%");
    EXPECT_EQ(Script().ProgressBar->Value(), 1);
}

}  // namespace
}  // namespace tessaline
