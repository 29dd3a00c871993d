#include <fmt/core.h>

#include "engine/java/JavaClass.h"
#include "engine/java/JavaMembers.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "framework/data/DataMgr.h"
#include "framework/data/PlayerData.h"
#include "sdk/Config.h"
#include "server/Config.h"
#include "server/Payload.h"
#include "server/Tool.h"
#include "server/VrlFWSettings.h"
#include "support/WebTest.h"
#include "transport/HeldSecrets.h"

namespace tessaline::VorlanFW {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;

class LaunchThreads : public WebTest {};

TEST_F(LaunchThreads, TheGameShakesHandsAndReportsAnErrorToTheBackend) {
    std::mutex lock;
    std::vector<standin::WebRequest> requests;
    Prepare();
    driver->app.web.options.handshake = {.update = true, .storeId = "com.and.next", .updateLevel = 2, .option1 = true};
    driver->app.web.options.observer = [&](const standin::WebRequest& request) {
        const std::lock_guard guard(lock);
        requests.push_back(request);
    };
    Launch();
    std::vector<std::string> states;
    const auto note = [&](const Network::GameInitState& state) { states.push_back(ToJson(state)); };
    // Only one callback waits at a time. The second call takes this one's place before the
    // handshake has answered, so this one must stay silent. Asking again once the state is known
    // answers as well, which gives the two equal states below.
    Net().GetGameInitState([](const auto&) { ADD_FAILURE() << "replaced by the next"; });
    Net().GetGameInitState(note);
    // Loading a scene that does not exist logs an error, and its report is the second request
    // expected below.
    Scene::Current().Load("Missing");
    Frames(4);
    Net().GetGameInitState(note);
    const std::string state = R"({"options1":true,"needUpdate":true,"storeid":"com.and.next","updatelevel":2})";
    EXPECT_THAT(states, ElementsAre(state, state));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    // Quits before requests is read, since the checks below do so without taking the lock.
    Quit();

    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_EQ(requests[0].path, "/api/gameinit.php");
    for (const char* field : {"apkdir", "device", "locale", "os", "pid", "pkg", "sdk", "ver"})
        EXPECT_THAT(requests[0].query[field], Not(IsEmpty())) << field;
    EXPECT_THAT(requests[1].query["log"], HasSubstr("Missing"));
}

TEST_F(LaunchThreads, TheHandshakeCanEndTheGame) {
    Prepare();
    driver->app.web.options.handshake.code = -1;
    Launch("Blank");
    EXPECT_TRUE(WaitUntil(Application::IsQuitting));
    EXPECT_THAT(TakeErrors(), ElementsAre("GameInit Faile Quit"));
}

TEST_F(LaunchThreads, WithOnlyRealHostsNoBackendStarts) {
    options.offline = true;  // So that nothing leaves this machine.
    AddAsset("VrlFWSettings.json", R"({"正式服服务器域名":"example.com","SdkHost":"sdk.example.com"})");
    Launch("Blank");
    // The framework's hosts are real by now, but the SDK's own settings still name a local one, so
    // the backend has to run. It stays off only when both files name real hosts.
    EXPECT_NE(driver->app.engine.device.standInAddress, "");
    AddAsset("VorlanSettings.json", R"({"正式服地址":"https://sdk.example.com/"})");
    Launch("Blank");
    EXPECT_EQ(driver->app.engine.device.standInAddress, "");
}

TEST_F(LaunchThreads, TheSettingsNameTheHostsAndHaveDefaults) {
    AddAsset("VrlFWSettings.json", R"({"正式服服务器域名":"example.com","正式服服务器名称":"s1x"})");
    Prepare();
    EXPECT_EQ(Config::staticUrl(), "https://s1x.example.com/uploadfiles/com.and.tessaline/");
    // The server name and the domain are joined to s1x.example.com, and the real host is reached
    // by https. SdkHost is left out of the file, so the level address keeps the local default and
    // http.
    EXPECT_EQ(Config::gamelevelurl(), "http://sdk.vorlan.localhost/api/level.php?act=getpass");

    AddAsset("VrlFWSettings.json", "[]");
    Prepare();
    EXPECT_EQ(Config::serverUrl(), "http://s1.live.vorlan.localhost/");
    EXPECT_EQ(Net().Timeout(), 8);
    // Covers both halves of the test: leaving out a setting is no error, a root that is not an
    // object is one.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("VrlFWSettings is faulty")));
}

/// A player logged in to the stand-in backend with the password "e", and the error reports that the backend receives.
class ReportThreads : public WebTest {
protected:
    void SetUp() override {
        Prepare();
        driver->app.web.options.observer = [this](const standin::WebRequest& request) {
            // Other requests reach the observer too, such as the login below, so only those
            // carrying a log are kept.
            if (request.path != "/api/kvap.php" || !request.query.contains("log")) return;
            const std::lock_guard guard(lock_);
            reports_.push_back(request.query.at("log"));
        };
        Launch("Blank");
        // Registers without a callback, so the two outcomes awaited below belong to Login and
        // GetServerList.
        Net().Register("ann", "e", nullptr);
        Net().Login("ann", "e", Note());
        Net().GetServerList(Note());
        ASSERT_EQ(Outcome(), "ok 1, ok 1");
        Net().Login_Server("s2", Note());
        ASSERT_EQ(Outcome(), "ok 1");
        // An empty token or secret would leave the blanking tests with nothing to find.
        ASSERT_FALSE(Net().token.empty() || Net().userdata.secret.empty());
    }

    /// What the backend receives when `message` is logged as an error.
    std::string Report(const std::string& message) {
        // Counts under the lock, as the observer appends while the test waits. The message must
        // differ from the one logged just before: an immediate repeat is not reported, and the
        // wait would run out.
        const auto count = [this] {
            const std::lock_guard guard(lock_);
            return reports_.size();
        };
        const std::size_t before = count();
        Log::Error(message);
        EXPECT_TRUE(WaitUntil([&] { return count() > before; }));
        const std::lock_guard guard(lock_);
        return reports_.back();
    }

    /// What the report of an error `message` says between its header and its stack trace.
    std::string ReportedMessage(const std::string& message) {
        const std::string report = Report(message);
        // If the header is not as expected, the text is returned from its start, so that the
        // comparison fails and shows it. The last stack trace marker is used because the message
        // might contain the same words.
        const std::size_t from = report.starts_with(Header()) ? Header().size() : 0;
        return report.substr(from, report.rfind("\nstack trace: ") - from);
    }

    /// What comes before the message in an error report.
    static std::string Header() {
        return fmt::format("deviceName: {}\ndeviceModel: {}\noperatingSystem:{}\ngraphicsDeviceName: {}\n\nError: ",
                           Application::DeviceName(), Application::DeviceModel(), Application::OperatingSystem(),
                           Application::GraphicsDeviceName());
    }

private:
    std::mutex lock_;
    std::vector<std::string> reports_;
};

TEST_F(ReportThreads, ASecretIsBlankedWhereItStandsWholeAndNothingElseChanges) {
    // Config here is the framework's own, not the SDK's. With "e" as the password, the cases also
    // show that a one-letter secret leaves ordinary words intact.
    const std::string token = Net().token, secret = Net().userdata.secret, key = Config::Key();
    Net().userdata.savepwd = "x-" + key.substr(0, key.find('-'));  // Overlaps the key in the last case.
    // Whole where no letter, digit, mark or "_" of any script touches it, ideographs and kana aside.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"e", "***"},
        {"e e, (e) 'e' e.\te", "*** ***, (***) '***' ***.\t***"},
        {"deviceName eleven 1e e1 _e e_ eé e\u0301", "deviceName eleven 1e e1 _e e_ eé e\u0301"},
        {"密码：e。密码e错误 カe", "密码：***。密码***错误 カ***"},  // Each ideograph or kana is a word of its own.
        {fmt::format("pass=e&t={}&x=({}) {}", token, secret, key), "pass=***&t=***&x=(***) ***"},
        {fmt::format("{}0 0{} {}{} {}x", token, secret, token, secret, key),
         fmt::format("{}0 0{} {}{} {}x", token, secret, token, secret, key)},
        {"x-" + key + ".", "***."},
    };
    // In the case before the last, token and secret written together both stay, since each touches
    // a word character of the other. In the last case the two secrets overlap in the key's first
    // part, and the joined stretch becomes a single ***.
    for (const auto& [message, expected] : cases) {
        const std::string report = Report(message);
        const std::size_t trace = report.rfind("\nstack trace: ");
        ASSERT_NE(trace, std::string::npos) << report;
        EXPECT_EQ(report.substr(0, trace), Header() + expected);
        // The pattern has to match the whole remainder, so the trace is one entry, naming this
        // file.
        EXPECT_THAT(report.substr(trace), MatchesRegex("\nstack trace: ClientTest\\.cpp:[0-9]+"));
    }
}

TEST_F(ReportThreads, EveryKeyAndTokenThatTheProcessHoldsIsBlanked) {
    // The values are assigned after the login, so a report has to look up the secrets when it is
    // made, not when the game starts. A new setting that holds a key belongs in this list as well.
    VorlanSDK::VorlanSettings& sdk = VorlanSDK::VorlanSettings::Instance();
    sdk.andEventAdvToken = "adv-token";
    sdk.iosAdjustToken = "ios-adjust-token";
    sdk.andtapjoy_sdkKey = "tapjoy-key";
    sdk.andchartboost_appSignature = "chartboost-signature";
    sdk.clientTokens = {"client-token-0", "client-token-1"};
    sdk.uploadAccessToken = "upload-token";
    if (!DataMgr::playerData) DataMgr::LoadPlayerData();
    DataMgr::playerData->Password.text = "saved-password";
    Net().userdata.savepwd = "save-password";
    const std::vector<std::pair<std::string, std::string>> held{
        {"the SDK's signing key", VorlanSDK::Config::Key()},
        {"the framework's signing key", Config::Key()},
        {"the login token", Net().token},
        {"the server's secret", Net().userdata.secret},
        {"the cloud save's password", Net().userdata.savepwd},
        {"the login's password", Net().userdata.pwd},
        {"an SDK event token", sdk.andEventAdvToken},
        {"an SDK token for the other platform", sdk.iosAdjustToken},
        {"an ad network's key", sdk.andtapjoy_sdkKey},
        {"an ad network's signature", sdk.andchartboost_appSignature},
        {"a client token that is not selected", sdk.clientTokens[1]},
        {"the upload token", sdk.uploadAccessToken},
        {"the saved password", DataMgr::playerData->Password.text},
    };
    for (const auto& [what, secret] : held) {
        // An empty text would be found in any message and prove nothing.
        ASSERT_FALSE(secret.empty()) << what;
        EXPECT_THAT(HeldSecrets(), Contains(secret)) << what << ", which every report is kept from";
        // As a server's message might echo what it was sent.
        EXPECT_EQ(ReportedMessage(R"(请求结果异常: {"error":"bad sign","key":")" + secret + "\"}"),
                  R"(请求结果异常: {"error":"bad sign","key":"***"})")
            << what;
    }
}

TEST_F(ReportThreads, AnIdeographOrKanaAtASecretsOwnEdgeIsAWordEdge) {
    struct Case {
        std::string secret, message, expected;
    };
    // Each end of a secret is judged by its own character. For 密码a, the x in "x密码a" touches an
    // ideograph and does not matter, but the b in "密码ab" and the _ in "密码a_" touch a Latin letter
    // and keep the text as it is.
    const std::vector<Case> cases{
        {"密码", "密码1 x密码 x密码1 _密码_ é密码 密码\u0301", "***1 x*** x***1 _***_ é*** ***\u0301"},
        {"密码", "密码密码。", "******。"},
        {"パス", "パスword", "***word"},
        {"ぱす", "1ぱすx", "1***x"},
        // A Latin letter at the secret's edge keeps the Latin rule there.
        {"a密码", "xa密码1 1a密码 (a密码1", "xa密码1 1a密码 (***1"},
        {"密码a", "x密码a 9密码ab 密码a_", "x*** 9密码ab 密码a_"},
    };
    for (const auto& [secret, message, expected] : cases) {
        Net().userdata.savepwd = secret;
        EXPECT_EQ(ReportedMessage(message), expected) << secret << " in " << message;
    }
}

TEST_F(ReportThreads, TheReportIsCutOnlyOnceItsSecretsAreBlankedAndEndsInNoneOfThem) {
    const std::string token = Net().token;
    // The bytes left for the message, since the limit of 2400 covers the header as well.
    const std::size_t room = 2400 - Header().size();
    // A whole secret across the cut, and one that the cut parts from the rest of its word.
    const std::string across = Report(std::string(room - 3, 'x') + " " + token + " after");
    // Here the token ends exactly at the cut and the 0 after it falls away. Because of that 0 it
    // was not blanked, but at the end of the cut text it would stand whole, so it is dropped and
    // the report is shorter by its length.
    const std::string parted = Report(std::string(room - 1 - token.size(), 'y') + " " + token + "0 after");
    EXPECT_EQ(std::tuple(across.size(), across.substr(across.size() - 4)), std::tuple(2400, std::string("x **")));
    EXPECT_EQ(std::tuple(parted.size(), parted.substr(parted.size() - 2)),
              std::tuple(2400 - token.size(), std::string("y ")));
}

/// The fields of `record` that are listed as secret, each with a text of its own put in it, two in a list. The texts
/// start with `prefix`. The other fields keep their values.
template <Record T>
std::map<std::string, std::vector<std::string>> FillEverySecret(T& record, const std::string& prefix) {
    // Refers to the record itself: put() writes through it, and Secrets() reads the current values
    // back.
    const Fields fields = Fields::Of(record);
    const auto put = [&](const std::string& name, const Document& value) {
        FromJson(Document{{name, value}}.dump(), fields, Match::Loose);
    };
    std::map<std::string, std::vector<std::string>> filled;
    // Taken before anything is written, because it supplies the values that are put back.
    const Document original = Document::parse(ToJson(record));
    for (const auto& [name, value] : original.items()) {
        const std::string text = fmt::format("{}-{}", prefix, filled.size());
        // Tries a single text first and then a list of two, so that plain and list settings are
        // both found without naming them.
        for (const std::vector<std::string>& texts : {std::vector{text}, std::vector{text + "-a", text + "-b"}}) {
            try {
                put(name, texts.size() == 1 ? Document(texts[0]) : Document(texts));
            } catch (const FieldError&) {
                put(name, value);  // Of another type, which a part of the value may have been read into.
                continue;
            }
            const std::vector<std::string> held = fields.Secrets();
            // Listed exactly once means that the field is marked secret. Otherwise its old value
            // returns and the next form is tried.
            if (std::ranges::all_of(texts, [&](const std::string& t) { return std::ranges::count(held, t) == 1; })) {
                filled[name] = texts;
                break;
            }
            put(name, value);
        }
    }
    return filled;
}

class NetworkThreads : public ScriptedWebTest {
protected:
    std::vector<std::string> Reports() {
        // A logged error is sent by the frames that follow, so a few have to pass before the host
        // is asked. Take() also hands over requests from earlier in the test.
        Frames(3);
        std::vector<std::string> reports;
        for (const Request& request : host.Take()) reports.push_back(UrlDecode(request.Query()["log"]));
        return reports;
    }

    /// What a windowed read tells the server: "laststart lastend updtime".
    std::string ReadWindow(int start, int limit, const std::string& body) {
        // The reply is set before the call that will receive it. A reply with code -1 has to end
        // in "ok 1" too, as the levels already held are then handed out.
        AnswerWith(body);
        Net().GetLevelConfig("normal", start, limit, 0, Note());
        EXPECT_EQ(Outcome(), "ok 1");
        auto query = Sent().at(0).Query();
        return fmt::format("{} {} {}", query["laststart"], query["lastend"], query["updtime"]);
    }

    std::vector<int> LevelsHeard() {
        std::vector<int> numbers;
        for (const Document& row : reply["list"]) numbers.push_back(row["levelnum"]);
        return numbers;
    }
};

TEST_F(NetworkThreads, AnIncompleteUpdateNoticeIsTakenAsFarAsItGoes) {
    // Without a readable code of 1 the notice is ignored completely, even if it says update.
    for (const char* body : {"oops", "{}", R"({"code":2,"update":1})"}) {
        AnswerWith(body);
        Net().GameInit();
        Frames(2);
        EXPECT_FALSE(Net().gameInitState || Net().needUpdate) << body;
    }
    AnswerWith(R"({"code":1,"update":1,"storeid":"next","otpion1":"yes"})");
    Net().GameInit();
    Frames(2);
    EXPECT_EQ(std::tuple(Net().needUpdate, Net().storeid), std::tuple(true, "next"));
    // The state exists but holds its defaults, although needUpdate and storeid were taken from the
    // same reply.
    EXPECT_EQ(ToJson(Net().gameInitState.value()), ToJson(Network::GameInitState()));
}

TEST_F(NetworkThreads, ErrorsAreReportedUnlessTheyRepeatTheMessageBefore) {
    const auto write = [](LogType type, const char* text) { Log::Write(type, text); };
    write(LogType::Error, "one");
    write(LogType::Error, "one");
    // The warning is not reported itself, but it parts the repeats: the second "one" is dropped
    // and the third is sent, which makes four reports in all.
    write(LogType::Warning, "between");
    write(LogType::Error, "one");
    // Joined at once, so that the order of the reports is certain.
    std::thread(write, LogType::Exception, "two").join();
    write(LogType::Assertion, "three");
    TakeErrors();

    const std::string header = "deviceName: .*\ndeviceModel: .+\noperatingSystem:[^ ].*\ngraphicsDeviceName: .+\n\n";
    const std::string trace = "\nstack trace: ClientTest.cpp:[0-9]+";
    // MatchesRegex covers the whole text, so the last entry also shows that an assertion is
    // reported without the device header.
    EXPECT_THAT(Reports(),
                ElementsAre(MatchesRegex(header + "Error: one" + trace), HasSubstr("Error: one"),
                            MatchesRegex(header + "Exception: two" + trace), MatchesRegex("Assert: three" + trace)));
}

TEST_F(NetworkThreads, AReportHoldsNoSecretFitsAnAddressAndDoesNotFeedOnItsFailure) {
    PretendLoggedIn();
    Net().token = "TOKEN";
    std::string text = "PWD SECRET SAVEPWD TOKEN ";
    // Each character takes three bytes and nine once encoded for an address, so the full text
    // would need 45000. A report of 2400 bytes needs at most 7200, which stays below the 8192
    // checked here.
    for (int i = 0; i < 5000; ++i) text += "错";
    AnswerRaw(ScriptedHost::Http(500));
    Log::Error(text);
    Skip(200);

    const auto requests = host.Take();
    // One report and its five retries. An error logged about the failure must not become a report
    // of its own, or there would be more.
    ASSERT_THAT(requests, SizeIs(6));
    EXPECT_LT(requests[0].address.size(), 8192);
    // Ending in the whole character shows that the cut does not split one into stray bytes.
    EXPECT_THAT(UrlDecode(requests[0].Query()["log"]),
                testing::AllOf(HasSubstr("Error: *** *** *** *** 错"), testing::EndsWith("错")));
}

TEST_F(NetworkThreads, EverySettingMarkedSecretIsBlankedAndEveryKeyTokenAndSignatureIsMarked) {
    VorlanSDK::VorlanSettings& sdk = VorlanSDK::VorlanSettings::Instance();
    VrlFWSettings& framework = VrlFWSettings::Instance();
    std::map<std::string, std::vector<std::string>> secrets = FillEverySecret(sdk, "sdk");
    // merge() keeps the SDK's entry if both records have a field of the same name.
    secrets.merge(FillEverySecret(framework, "framework"));
    // Guards against an empty map, with which the comparison of the messages would pass without
    // testing anything.
    EXPECT_TRUE(secrets.contains("andAdjustToken"));

    std::string message, blanked;
    for (const auto& [name, texts] : secrets) {
        for (const std::string& text : texts) {
            message += fmt::format("{}={} ", name, text);
            blanked += fmt::format("{}=*** ", name);
        }
    }
    Log::Error(message);
    const std::vector<std::string> reports = Reports();
    ASSERT_THAT(reports, Not(IsEmpty()));
    // The match runs into the stack trace, so the whole blanked message must fit below the
    // report's limit. Many more secret settings would make it too long for one report.
    EXPECT_THAT(reports[0], HasSubstr("Error: " + blanked + "\nstack trace: "));

    // By name, as a key or token added later might not be.
    const auto namesASecret = [](std::string name) {
        // The names can hold bytes above 127, and tolower() is undefined for negative values,
        // hence the unsigned char.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        // Takes off a plural, so that clientTokens is judged as clienttoken.
        if (name.ends_with('s')) name.pop_back();
        return name.ends_with("key") || name.ends_with("token") || name.ends_with("signature");
    };
    for (const Document& settings : {Document::parse(ToJson(sdk)), Document::parse(ToJson(framework))})
        for (const auto& [name, value] : settings.items())
            EXPECT_TRUE(!namesASecret(name) || secrets.contains(name)) << name;
}

TEST_F(NetworkThreads, TheLevelWindowNarrowsMergesAndOutlastsTheRun) {
    Document list{{"code", 1}};
    for (int number = 1; number <= 50; ++number)
        list["list"].push_back({{"levelnum", number}, {"updtime", 100 - number}});
    // Nothing is held yet, which the request expresses as 9999999, -1 and -1.
    EXPECT_EQ(ReadWindow(1, 50, list.dump()), "9999999 -1 -1");

    Restart();
    // The saved levels are not there right after a restart; the next windowed read brings them
    // back.
    EXPECT_EQ(Net().GetLevelByNum("normal", 9), nullptr);
    // Start 10 with limit 2 covers the held levels 8 to 11, that is 10 - 2 to 10 + 2 - 1. The
    // newest of them is level 8, with updtime 100 - 8 = 92. The reply then replaces level 9 where
    // it stands and adds level 3 at the end, unsorted, and the levels outside the window are gone.
    EXPECT_EQ(ReadWindow(10, 2, R"({"code":1,"list":[{"levelnum":3},{"levelnum":9,"name":"a+b"}]})"), "8 11 92");
    EXPECT_THAT(LevelsHeard(), ElementsAre(8, 9, 10, 11, 3));

    Restart();
    EXPECT_EQ(ReadWindow(9, 1, R"({"code":-1})"), "8 9 92");
    // The name came with the previous run's reply, so merged rows are saved as well, and the plus
    // sign survives the saving.
    EXPECT_EQ(Net().GetLevelByNum("normal", 9)["name"], "a+b");
    EXPECT_EQ(ReadWindow(40, 5, R"({"code":-1})"), "9999999 -1 -1");
    EXPECT_THAT(LevelsHeard(), ElementsAre(8));
    EXPECT_FALSE(reply.contains("info"));
}

TEST_F(NetworkThreads, LevelDataComesFromTheCacheWhileItIsFresh) {
    // Returns the requests that one read caused. The read has to succeed either way, so an empty
    // result means that the cache answered.
    const auto requestsFor = [this](const char* code) {
        Net().GetLevelData(code, 300, Note());
        EXPECT_EQ(Outcome(), "ok 1");
        return Sent();
    };
    AnswerWith(R"({"code":1,"updtime":1000})");
    EXPECT_THAT(requestsFor("a"), SizeIs(1));
    EXPECT_THAT(requestsFor("b"), SizeIs(1));
    Skip(298);
    EXPECT_THAT(requestsFor("a"), IsEmpty());
    // Now a has reached its 300 seconds and the server is asked again, with the updtime of the
    // held copy. The refusal still yields "ok 1" from that copy.
    Skip(2);
    AnswerWith(R"({"code":-1})");
    EXPECT_EQ(requestsFor("a").at(0).Query()["updtime"], "1000");
    EXPECT_THAT(requestsFor("b"), IsEmpty());
}

TEST_F(NetworkThreads, AnUpdateListNeedsItsArrayAndEveryVersion) {
    // One entry without a version fails the whole list, including the good entry before it. A
    // missing abname is accepted and stays empty, which is why the last case ends in a bare 2.
    for (const auto& [body, expected] : {std::pair{R"({"code":0,"data":[]})", "failed"},
                                         {R"({"code":1,"data":{}})", "failed"},
                                         {R"({"code":1,"data":[{"ver":1,"abname":"a"},{"abname":"b"}]})", "failed"},
                                         {R"({"code":1,"data":[{"ver":1,"abname":"a"},{"ver":2}]})", "ok 1a 2"}}) {
        std::string result;
        AnswerWith(body);
        Net().CheckUpdate("list", [&](bool ok, const auto& list) {
            result = ok ? "ok" : "failed";
            for (const auto& entry : list) result += fmt::format(" {}{}", entry.ver, entry.abname);
        });
        Frames(2);
        EXPECT_EQ(result, expected) << body;
    }
}

TEST_F(NetworkThreads, TheStoreOpensByIntentOrElseByAddress) {
    Net().JumpToUpdate();
    Net().JumpToAppStore();
    Frames(2);
    // With storeid still empty, the two calls start one activity between them, for the game's own
    // package.
    EXPECT_THAT(driver->app.phone.Calls("startActivity"),
                ElementsAre(testing::AllOf(HasSubstr("market://details?id=com.and.tessaline"),
                                           HasSubstr("com.android.vending"))));

    // Redefines the player class with no members, so the intent can no longer be used. The store
    // is then opened by its address, and the calls that ask Java for information return empty
    // texts.
    JavaClass::Define(JavaMembers(std::string(JavaClass::kPlayer)));
    Net().storeid = "com.and.next";
    Net().JumpToUpdate();
    EXPECT_EQ(LogLines().back(), "Open market://details?id=com.and.next");
    EXPECT_EQ(Net().GetApkInfo() + Net().GetLocale(), "");
}

class ServerToolsThreads : public WebTest {
protected:
    ServerToolsThreads() { Launch("Blank"); }

    // The last field is not ASCII, so each format below is also tested on text of several bytes
    // per character.
    const ActionLog entry{"tap", 5, "start", "名"};
};

TEST_F(ServerToolsThreads, ThePayloadIsBase64OfGzipAndUnpacksOnlyWholeAndBounded) {
    // printf '{"gamedata_data":{"actionType":"tap","time":5,"action":"start","data":"名"}}' | gzip -n | base64
    const std::string packed =
        "H4sIAAAAAAAAA6tWSk/"
        "MTU1JLEmMBxFKVtVKicklmfl5IZUFqUpWSiWJBUo6SiWZuUCOqQ5UDiheXJJYVAKUgWhSejqhV6m2FgBHGYpRTQAAAA==";
    ActionLog read;
    EXPECT_TRUE(UnpackPayload(packed, Fields::Of(read)));
    EXPECT_EQ(read, entry);
    // An empty text, one that is not base64, a gzip stream without its end, and a character too
    // many after the padding.
    for (const std::string& bad :
         {std::string(), std::string("!!!!"), packed.substr(0, packed.size() - 8), packed + "A"})
        EXPECT_FALSE(UnpackPayload(bad, Fields::Of(read))) << bad;

    // A run of one letter packs down to very little, so the limit must apply to the size before
    // packing. The JSON around the data carries it over kLargestPayload.
    const ActionLog huge{.data = std::string(kLargestPayload, 'a')};
    EXPECT_THROW(PackPayload(Fields::Of(huge)), std::length_error);
    // The JSON is complete and followed only by spaces, which a parser would accept, so its
    // unpacked size is the one reason to refuse it. The 17000000 must stay above kLargestPayload.
    const std::string bomb = dataFolder / "bomb";
    const std::string command = R"((printf '{"gamedata_data":{"actionType":"","time":5,"action":"","data":""}}';)"
                                R"( head -c 17000000 /dev/zero | tr '\0' ' ') | gzip | base64 -w0 >)";
    ASSERT_EQ(std::system((command + bomb).c_str()), 0);
    EXPECT_FALSE(UnpackPayload(ReadFile(bomb).value(), Fields::Of(read)));
}

TEST_F(ServerToolsThreads, ThePayloadCarriesThePasswordSealed) {
    const std::string payload = PackPayload(Fields::Of(PlayerData{.Password = {"hunter2"}}));
    std::string travelling;
    // Reads the Password entry as a plain text, which shows it as it travels, without the
    // unsealing that PlayerData would bring.
    Fields password;
    password("Password", travelling);
    ASSERT_TRUE(UnpackPayload(payload, password));
    EXPECT_THAT(travelling, testing::AllOf(Not(IsEmpty()), Not(HasSubstr("hunter2"))));
}

TEST_F(ServerToolsThreads, TheStopwatchLogsWhatCostsTooMuch) {
    // A time is logged when it is above the limit, so -1 logs even 0 ms.
    EXPECT_EQ(Tool::Watch("first", -1), 0);
    Skip(1);
    // Without a name the watch only restarts: the second that has passed is neither returned nor
    // logged.
    EXPECT_EQ(Tool::Watch(std::nullopt, -1), 0);
    Skip(2);
    // Exactly at the limit is not too much, so 2000 against 2000 stays unlogged. The next call
    // returns 1000 and not 3000, as each call starts the time afresh.
    EXPECT_EQ(Tool::Watch("cheap", 2000), 2000);
    Skip(1);
    // The braces come out unchanged in the log, so the name must not be used as a format string.
    EXPECT_EQ(Tool::Watch("dear {}", 999), 1000);
    EXPECT_THAT(LogLines(), ElementsAre("first total: 0 ms", "dear {} total: 1000 ms"));
}

TEST_F(ServerToolsThreads, RecordsAreListedClonedAndKeptEncrypted) {
    const std::string json = R"({"target":[{"actionType":"tap","time":5,"action":"start","data":"名"}]})";
    EXPECT_EQ(Tool::ListToJson(std::vector{entry}), json);
    EXPECT_THAT(Tool::ListFromJson<ActionLog>(json), ElementsAre(entry));
    EXPECT_THROW(Tool::ListFromJson<ActionLog>("{"), FieldError);
    EXPECT_EQ(Tool::Clone(entry), entry);

    Network::GameInitState state{.options1 = true};
    Net().storeid = "next";
    // Copies the fields that match by name between two different types. The storeid arrives from
    // Net(), while options1 keeps the true it had.
    Tool::Clone(Net(), state);
    EXPECT_EQ(ToJson(state), R"({"options1":true,"needUpdate":false,"storeid":"next","updatelevel":0})");
    PMRank row;
    EXPECT_THROW(Tool::Clone(entry, row), FieldError);  // Its "time" is narrower.

    const auto file = dataFolder / "entry";
    // The key must have 16 characters for AES-128. The refusal may not leave a usable file behind,
    // as the next line expects reading to fail.
    EXPECT_THROW(Tool::SerializeObjectToFile(file, entry, "short"), std::invalid_argument);
    EXPECT_THROW(Tool::DeserializeObjectFromFile<ActionLog>(file, "0123456789abcdef"), std::runtime_error);
    Tool::SerializeObjectToFile(file, entry, "0123456789abcdef");
    // Pins the exact bytes: a change to the JSON, the padding or the cipher's setup alters the
    // digest and would make files already saved unreadable.
    EXPECT_EQ(Network::md5(ReadFile(file).value()),
              "3427e455a0f834ab047b98cc5eef58b3");  // As `openssl enc -aes-128-cbc` writes it.
    EXPECT_EQ(Tool::DeserializeObjectFromFile<ActionLog>(file, "0123456789abcdef"), entry);
    EXPECT_THROW(Tool::DeserializeObjectFromFile<ActionLog>(file, "fedcba9876543210"), std::runtime_error);
}

}  // namespace
}  // namespace tessaline::VorlanFW
