#include <deque>

#include "demo/SceneLog.h"
#include "demo/demoLogin.h"
#include "support/WebTest.h"

namespace tessaline {

using namespace testing;
using standin::Answers;

class SdkDemoThreadsTest : public WebTest {
protected:
    // The answers are changed between Prepare and Launch, so they are in place before the scene
    // makes its first call.
    void Start(const std::function<void(Answers&)>& change) {
        Prepare();
        driver->app.phone.ChangeAnswers(change);
        Launch("Testscene1");
        Wait(0.2);
    }

    SceneLog log{{"DemoVorlan"}};
};

TEST_F(SdkDemoThreadsTest, CallsEveryFeatureInOrderAndLogsTheAnswers) {
    Start([](Answers& answers) {
        answers.adid = "ad-1";
        answers.network = "Some Network";
        answers.adgroup = "Group A";
    });
    Tap("CancelBtn");
    // Accounts for the end of both lists below: the wall is shown and closes, and then the credits
    // are asked for again, now giving 10.
    Tap("OfferWall");
    Wait(0.2);

    EXPECT_THAT(driver->app.phone.Calls(),
                ElementsAre("GetInitState(listener)", "Event(LEVEL, 1|0|1, ENTER)", "Event(LEVEL, 1, PASS)",
                            "Event(CUSTOM, key, value)", "GetGoldCashOut(listener)", "GetOfferwall(0, listener)",
                            MatchesRegex(R"(Pay.*"id1".*"[0-9]{19,}".*"s1".*"user123".*"111222".*)"),
                            "Login(true, listener)", "GuestLogin(listener)", "Logout()",
                            MatchesRegex(R"(CashOut.*"US".*, 120000, 15, 1400, 29.99, listener.)"),
                            "ShowOfferwall(0, listener)", "GetOfferwall(0, listener)"));
    // The page may overtake the upload, and so be empty.
    EXPECT_THAT(log.Take(),
                ElementsAre("Result: ad-1", "network: Some Network", "adgroup: Group A",
                            "GetOfferwall_onCredits last : 0", "error: 1800000000", "error: 上传排名 1 ",
                            AnyOf("error: VorlanSDK.PMData", "error: 排行榜没有数据"), "error: 历史排行榜没有数据",
                            "CashoutResult: True", "ShowOfferwall_onClosed ", "GetOfferwall_onCredits : 10"));
}

TEST_F(SdkDemoThreadsTest, WithoutTiersOrAServerItOnlyLogsTheTimeAsZero) {
    const ScriptedHost hangsUp;
    // Must be set before Start, which launches the scene against whatever backend the options
    // name.
    options.backend = {"127.0.0.1", hangsUp.Port()};
    Start([](Answers& answers) { answers.cashOutTiers = "[]"; });
    // Drops what the launch logged, so that the check below sees just what the skipped time
    // brings.
    log.Take();
    Skip(400);

    EXPECT_THAT(log.Take(), ElementsAre("error: 0"));
    // Logout comes after the guest login and before the cash-out, so finding it shows that the run
    // got that far and left out the cash-out for want of tiers.
    EXPECT_THAT(driver->app.phone.Calls(), AllOf(Contains("Logout()"), Not(Contains(StartsWith("CashOut"))),
                                                 Not(Contains(StartsWith("ShowOfferwall")))));
}

class LoginDemoThreadsTest : public WebTest {
protected:
    SceneLog log{{"demoLogin", "Tool"}};
};

TEST_F(LoginDemoThreadsTest, RegistersOnTheFirstRunOnly) {
    Lines expected{"拿到数据",
                   "SdkLogin (timed)",
                   "游客登录中...",
                   "StarLogin",
                   "游客登录成功",
                   "LoginServer (timed)",
                   "登录失败   value  -1  需要注册",
                   "LoginServer (timed)",
                   "Getting the server list... (timed)",
                   "Get server ... (timed)",
                   "Get server success... (timed)",
                   "nickname = ",
                   "Load data... (timed)"};
    Launch("Testscene2");
    Wait(0.5);
    EXPECT_EQ(log.Take(), expected);
    EXPECT_EQ(Net().userdata.scode, "s4");
    EXPECT_EQ(Net().userdata.username, driver->app.phone.GetAnswers().userId);
    // The name is stored under the account the first run registered. The frames after it let the
    // request go out before the scene is launched again.
    Net().SetNickname("Annie", nullptr);
    Frames(3);

    // The second run differs in two ways: the nickname is known, and the refused login with its
    // repeat (entries 6 and 7) is gone. The name has to be added first, because after the erase
    // the list holds 11 lines and index 11 lies past its end.
    expected[11] += "Annie";
    expected.erase(expected.begin() + 6, expected.begin() + 8);
    Launch("Testscene2");
    Wait(0.5);
    EXPECT_EQ(log.Take(), expected);
}

TEST_F(LoginDemoThreadsTest, RepeatsTheGuestLoginAndGoesOnAfterItsSceneHasGone) {
    Prepare();
    driver->app.phone.ChangeAnswers([](Answers& answers) { answers.loginFailures = 2; });
    Launch("Testscene2");
    Frames();
    // Drops the lines of the first frames, so the list below starts with a repeated SdkLogin. The
    // scene is then replaced while the login is still failing.
    log.Take();
    Scene::Current().Load("Testscene4");
    Wait(0.5);

    Lines lines = log.Take();
    EXPECT_THAT(lines, Contains("Load data... (timed)"));
    // The end of the chain was checked above, so just the first seven lines are compared: two
    // failures, then the success. A shorter log would be padded with empty lines and fail the
    // match.
    lines.resize(7);
    EXPECT_THAT(lines, ElementsAre("SdkLogin (timed)", "游客登录中...", "游客登录失败", "SdkLogin (timed)",
                                   "游客登录中...", "游客登录失败", "游客登录成功"));
}

/// Single steps, against a server that says what a test wants.
class LoginDemoTest : public ScriptedWebTest {
protected:
    static constexpr auto LoginServer = &demoLogin::LoginServer, Register = &demoLogin::Register;
    static constexpr auto GetServer = &demoLogin::GetServer, SetServer = &demoLogin::SetServer,
                          SetBuildData = &demoLogin::SetBuildData, EnterGameToMain = &demoLogin::EnterGameToMain;

    /// Answers `step`'s requests with `replies` in turn, and no further ones. Gives the "act" of each.
    Lines Play(const std::function<void()>& step, std::deque<std::string> replies) {
        // The lambda owns its copy of the replies and shortens it with each request, hence
        // `mutable`. Once it is empty, a request gets a blank Response instead of a signed one.
        host.Play([replies](const Request& request) mutable {
            if (replies.empty()) return ScriptedHost::Response{};
            const auto response = Signed(request, replies.front());
            replies.pop_front();
            return response;
        });
        // The replies are in place before the step runs, since it may send at once. Half a second
        // then leaves room for the requests that follow from them, which is how one step can yield
        // several acts.
        step();
        Wait(0.5);
        Lines acts;
        for (const Request& request : Sent()) acts.push_back(request.Query()["act"]);
        return acts;
    }

    SceneLog log{{"demoLogin", "Tool"}};
};

TEST_F(LoginDemoTest, EachAnswerLeadsToItsStep) {
    const std::string unreadable = "{}";
    const std::string oddCode = R"({"code":0,"t":"T","sid":1,"scode":"s1","country":"US","continent":"NA"})";

    // The unreadable reply makes LoginServer ask again. A code of 0 is neither success nor refusal
    // and ends the chain, so no third request follows.
    EXPECT_THAT(Play([] { LoginServer("guest"); }, {unreadable, oddCode}), ElementsAre("login", "login"));
    EXPECT_THAT(log.Take(), ElementsAre("LoginServer (timed)", "登录失败  isOkFalse", "LoginServer (timed)"));

    // Register sends again after the unreadable reply and after -1, while -2 moves it on to the
    // login. The odd code then stops that login, as above.
    EXPECT_THAT(Play([] { Register("guest"); }, {unreadable, R"({"code":-1})", R"({"code":-2})", oddCode}),
                ElementsAre("reg", "reg", "reg", "login"));
    EXPECT_THAT(log.Take(), ElementsAre("logon Value -1", "logon Value -1", "LoginServer (timed)"));

    // A list that is no array is asked for again, but an empty array is accepted and leads to the
    // server login. That login is repeated after -1 and goes on to load the data after 1.
    EXPECT_THAT(Play(GetServer, {R"({"list":5})", R"({"list":[]})", R"({"code":-1})",
                                 R"({"code":1,"uid":7,"secret":"S","nickname":"Annie"})"}),
                ElementsAre("serlist2", "serlist2", "login", "login"));
    EXPECT_THAT(log.Take(),
                ElementsAre("Get server ... (timed)", "Get server repeat... (timed)", "Get server ... (timed)",
                            "Get server success... (timed)", "nickname = Annie", "Load data... (timed)"));
}

TEST_F(LoginDemoTest, AServerLoginThatIsRefusedAtOnceIsRepeatedFrameByFrame) {
    // With no server list there is nothing to log in to, so no request goes out, but the step
    // stays pending. The second Play does no more than supply a list, and the waiting step then
    // sends its login.
    EXPECT_THAT(Play(SetServer, {}), IsEmpty());
    EXPECT_THAT(Play([] { Net().server_list = Document::array(); }, {R"({"code":1,"uid":7,"secret":"S"})"}),
                ElementsAre("login"));
    EXPECT_THAT(log.Take(), ElementsAre("nickname = ", "Load data... (timed)"));
}

TEST_F(LoginDemoTest, TheStepsBeyondTheChainFetchTheTimeAndShowABanner) {
    // The first reply lacks the times, so they are asked for once more. The step logs its line
    // once although it sends two requests.
    EXPECT_THAT(Play(SetBuildData, {"{}", R"({"systime":5,"dend":6,"wend":7})"}), SizeIs(2));
    EXPECT_THAT(log.Take(), ElementsAre("Get use First build time (timed)"));
    EnterGameToMain();
    EXPECT_THAT(driver->app.phone.Calls("CreateBanner"), ElementsAre("CreateBanner(320, 50, false, 10, 0)"));
}

}  // namespace tessaline
