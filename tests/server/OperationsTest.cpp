/*
 * Runs a table of Network calls against a host that answers from a script, and checks both the
 * request that goes out and the outcome that comes back. A row holds the call, the address it must
 * send, its retry count and its outcomes for several kinds of bad reply; three tests loop over the
 * rows, and the others take single operations with replies or arguments of their own. Note
 * supplies the callback, Outcome tells what it received, `reply` holds the answer, and Sent hands
 * over the requests made since it was last asked. The table assumes one pretended login, which has
 * to be in place before a call.
 */
#include <fmt/core.h>

#include "engine/platform/Application.h"
#include "server/ServerConfig.h"
#include "support/WebTest.h"

// Every operation against a scripted host: what it sends, and what it makes of each kind of reply.

namespace tessaline::VorlanFW {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Callback = Network::Callback;

// One row of the table. An outcome reads "ok" or "failed" and then the code, as in "failed -6",
// with null where the answer has none. A new row is picked up by the tests that loop over the
// table; if its operation sends a body, its name must also be added to the list in
// EachSendsItsFieldsToItsEndpoint.
struct Operation {
    std::string name;
    // A plain function pointer, so the lambdas in the table cannot capture anything: they work on
    // the client and the callback they are handed.
    void (*call)(Network&, Callback);
    /// Without the sign, and with VER, PKG and NOW for the version, the package and the time.
    std::string address;
    // Attempts after the first one: 5 stands for six requests in all.
    int retries;
    /// The outcomes of a reply that fails its check, of one without entries, and of {"code": 0}.
    std::string unreadable, bare, unknownCode;
    /// Empty for the transport's own.
    std::string noNetwork;
};

const std::string kFail = "failed -6";
// The first text is the beginning of the second, so one starts_with on it recognises both when
// replies fail to come.
const std::string kUnstable = "您的网络不稳定", kDisconnected = "您的网络不稳定，与服务器断开连接";
const std::string kApi = "api.live.vorlan.localhost/api/", kMember = "member.live.vorlan.localhost/";
const std::string kGame = "s2.live.vorlan.localhost/";

// clang-format off
const Operation kOperations[] = {
    {"Login", [](Network& n, Callback c) { n.Login("bob", "p w", c); },
     kMember + "user.html?act=login&apkname=PKG&gamecode=marrowind&lver=d15de612e487cfd47905aa8882bea278"
               "&macode=bob&mname=bob&openid=bob&pass=p+w&sdk=2&sub=123&time=NOW&token=&ver=VER",
     99, kFail, kFail, kFail},
    {"Register", [](Network& n, Callback c) { n.Register("bob", "pw", c); },
     kMember + "user.html?act=reg&apkname=PKG&gamecode=marrowind&macode=bob&mname=bob&openid=bob&pass=pw&sdk=2&sub=123"
               "&time=NOW&token=&ver=VER",
     99, kFail, kFail, kFail},
    {"GetServerList", [](Network& n, Callback c) { n.GetServerList(c); },
     kMember + "servers.html?act=serlist2&apkname=PKG&gamecode=marrowind&macode=ann&pid=11&pkgver=VER&sdk=2&sub=123"
               "&time=NOW&ver=VER",
     99, kFail, "ok null", "ok 0"},
    {"Login_Server", [](Network& n, Callback c) { n.Login_Server("", c); },
     kGame + "server.html?act=login&sip=10.0.0.2&apkname=PKG&mname=ann&openid=adid&time=NOW",
     99, kFail, kFail, "nothing"},
    {"SetNickname", [](Network& n, Callback c) { n.SetNickname("Bo", c); },
     kGame + "nickname.html?act=setnickname&sip=10.0.0.2&nickname=Bo&time=NOW&uname=ann",
     15, kFail, kFail, "nothing"},
    {"GetServerTime", [](Network& n, Callback c) { n.GetServerTime(c); },
     kApi + "date.php?&sid=2&time=NOW&uid=s27",
     15, kFail, kFail, kFail, kDisconnected},
    {"SaveData", [](Network& n, Callback c) { n.userdata.savever = 6, n.SaveData(ActionLog(), c, {{"x", "y"}}); },
     kGame + "data.html?act=save4&sip=10.0.0.2&gamedata_bag=&gamedata_bag2=&gamedata_mer=&gamedata_pid=11"
             "&gamedata_pkg=PKG&gamedata_pwd=SAVEPWD&gamedata_savever=7&gamedata_skill=&gamedata_ver=VER&mname=ann"
             "&secret=SECRET&time=NOW&x=y",
     15, kFail, kFail, "ok 0"},
    {"LoadData", [](Network& n, Callback c) { n.LoadData<ActionLog>([c](bool ok, auto reply, auto) { c(ok, reply); }); },
     kGame + "data.html?act=load3&sip=10.0.0.2&mname=ann&pwd=SAVEPWD&secret=SECRET&time=NOW",
     15, kFail, kFail, "nothing"},
    {"UploadPM", [](Network& n, Callback c) { n.UploadPM(1, 50, 900, "a", "b", c, 6); },
     kGame + "zl.html?act=uploadpm2&sip=10.0.0.2&ceng=50&continent=NA&country=US&end=900&ext1=a&ext2=b&icon=3&iconk=4"
             "&nickname=Annie&pmlimit=6&pmtype=1&scode=s2&sid=s27&time=NOW",
     5, kFail, kFail, "nothing", kUnstable},
    {"GetPM", [](Network& n, Callback c) { n.GetPM(1, "FR", "EU", c, true); },
     kGame + "zl.html?act=getpm2&sip=10.0.0.2&continent=EU&count=100&country=FR&needsum=1&nickname=Annie&pmtype=1"
             "&scode=s2&sid=s27&start=0&time=NOW",
     5, kFail, kFail, "nothing", kUnstable},
    {"GetPMCache", [](Network& n, Callback c) { n.GetPMCache(60, 2, "", "", c, false, 5, 10); },
     kGame + "zl.html?act=getpm2&sip=10.0.0.2&continent=&count=5&country=&needsum=0&nickname=Annie&pmtype=2&scode=s2"
             "&sid=s27&start=10&time=NOW",
     5, "failed -1", "failed -1", "nothing", kUnstable},
    {"GetPMHist", [](Network& n, Callback c) { n.GetPMHist(1, 900, "FR", "EU", c); },
     kGame + "zl.html?act=getpmhist2&sip=10.0.0.2&continent=EU&count=100&country=FR&end=900&nickname=Annie&pmtype=1"
             "&scode=s2&sid=s27&start=0&time=NOW",
     5, kFail, kFail, "nothing", kUnstable},
    {"GetMatch", [](Network& n, Callback c) { n.GetMatch(1, 50, "FR", "EU", c); },
     kGame + "zl.html?act=getmatch&sip=10.0.0.2&ceng=50&continent=EU&count=10&country=FR&nickname=Annie&pmtype=1"
             "&scode=s2&sid=s27&time=NOW",
     5, kFail, kFail, "nothing", kUnstable},
    {"GetLevelConfig", [](Network& n, Callback c) { n.GetLevelConfig(c); },
     kApi + "kvap.php?act=levelconfig&time=NOW",
     13, kFail, kFail, "nothing", kDisconnected},
    {"GetLevelWindow", [](Network& n, Callback c) { n.GetLevelConfig("hard", 5, 10, 2, c); },
     kApi + "level.php?act=getlevel&group=2&lastend=-1&laststart=9999999&limit=10&mode=hard&pid=11&pkg=PKG&pkgver=VER"
            "&scode=s2&start=5&time=NOW&updtime=-1&userid=s27",
     5, kFail, kFail, "nothing", kUnstable},
    {"GetExcel", [](Network& n, Callback c) { n.GetExcel("t", c); },
     kMember + "servers.html?act=gameexcel&apkname=PKG&code=t&macode=ann&pid=11&pkgver=VER&time=0&updtime=0&ver=VER",
     99, kFail, "ok null", "ok 0"},
    {"GetLevelData", [](Network& n, Callback c) { n.GetLevelData("t", 300, c); },
     "sdk.vorlan.localhost/api/level.php?act=getpass&app=PKG&code=t&macode=ann&pid=11&pkgver=VER&time=0&updtime=0&ver=VER",
     99, kFail, kFail, "ok 0"},
    {"SaveLevel", [](Network& n, Callback c) { n.SaveLevel("L1", "data", {{"by", "me"}}, c); },
     kApi + "level.php?act=savelevel&by=me&id=L1&pid=11&pkg=PKG&pkgver=VER&time=NOW",
     5, kFail, kFail, "ok 0", kUnstable},
    {"LoadLevel", [](Network& n, Callback c) { n.LoadLevel("L1", c); },
     kApi + "level.php?act=loadlevel&id=L1&pid=11&pkg=PKG&pkgver=VER&time=NOW",
     5, "ok null", "ok null", "ok 0", kUnstable},
    {"GetMail", [](Network& n, Callback c) { n.GetMail(4, c); },
     kApi + "mail.php?act=check&amount=0&lang=&lasttime=4&nickname=Annie&pid=11&scode=s2&sdk=2&time=NOW&userid=s27&v=0",
     5, "ok null", "ok null", "ok 0", kUnstable},
    {"GetNotice", [](Network& n, Callback c) { n.GetNotice(4, "EN", c); },
     kApi + "mail.php?act=gonggao&lang=EN&lasttime=4&pid=11&scode=all&time=NOW&userid=all",
     5, "ok null", "ok null", "ok 0", kUnstable},
    {"LibaoCard", [](Network& n, Callback c) { n.LibaoCard("GIFT", c); },
     kApi + "wupt_card.php?act=use3&cid=NOW&code=GIFT&mac=ann&pid=11&scode=s2&time=NOW&userid=s27",
     5, kFail, kFail, "nothing", kUnstable},
    {"GetHuodong", [](Network& n, Callback c) { n.GetHuodong(4, c); },
     kMember + "servers.html?act=huodongv3&apkname=PKG&last=4&pid=11&scode=s2&time=NOW&userid=s27&ver=VER",
     5, kFail, kFail, "ok 0", kUnstable},
    {"CheckVersion", [](Network& n, Callback c) {
         // CheckVersion reports a bare number instead of a document. It is stored under both
         // names, so that the outcome shows it whether the call succeeded or failed.
         n.CheckVersion(3, [c](bool ok, int state) { c(ok, {{"code", state}, {"errorcode", state}}); }); },
     kApi + "kvap.php?act=verlist&level=3&pid=11&pkgver=VER&pname=PKG&sdk=2&time=NOW&ver=VER",
     99, "failed -1", "ok 0", "ok 0"},
    {"Feedback", [](Network& n, Callback c) { n.Feedback("id", "hi", c); },
     kApi + "feedback.php?act=feedback&adid=id&continent=NA&country=US&mail=&msg=hi&nickname=Annie&pkg=PKG&scode=s2"
            "&sid=s27&time=NOW&ver=VER",
     5, kFail, kFail, kFail, kUnstable},
    {"UploadLog", [](Network& n, Callback c) { n.UploadLog({}, c); },
     kApi + "kvap.php?act=uploadlog&channel=shop&continent=NA&country=US&nickname=Annie&pkg=PKG&scode=s2&sid=s27"
            "&time=NOW&ver=VER",
     5, kFail, kFail, kFail, kUnstable},
    {"NewPayOrder", [](Network& n, Callback c) { n.NewPayOrder({}, c); },
     "live.vorlan.localhost/order.html?act=add&ext=2%7c%7cscode%7c%7cusername%7c%7c0%7c%7cchannel%7c%7c1.0.0%7c%7c"
     "%e8%ae%a2%e5%8d%95%e5%8f%b7%7c%7c%7c%7c0%7c%7c&pid=Android&pkg=PKG&time=NOW&ver=VER",
     15, kFail, kFail, "nothing", kUnstable},
};
// clang-format on

class OperationsThreads : public ScriptedWebTest {
protected:
    // The addresses in the table hold for Android, as in pid=Android, and for the pretended
    // account "ann" on server "s2". Changing either means changing the rows.
    OperationsThreads() {
        driver->app.engine.device.platform = Platform::Android;
        PretendLoggedIn();
    }

    // Sets the scripted answer first, then makes the call and returns its outcome. The name must
    // be in the table, because the result of the search is used unchecked. Afterwards `reply`
    // still holds the answer for closer checks.
    std::string OutcomeOf(const std::string& name, const std::string& body) {
        AnswerWith(body);
        std::ranges::find(kOperations, name, &Operation::name)->call(Net(), Note());
        return Outcome();
    }

    // Fills in the values that differ between runs. NOW becomes the current time, so this has to
    // run before frames pass and the clock moves on from the time the request will carry.
    static std::string Expand(std::string address) {
        const std::pair<std::string, std::string> values[] = {{"=VER", Application::Version()},
                                                              {"=PKG", "com.and.tessaline"},
                                                              {"=NOW", std::to_string(Network::GetCurTime())}};
        // The mark includes the equals sign, so letters inside a name or another value are left
        // alone. Replacing from one past the match keeps that sign and swaps the three letters:
        // "&ver=VER" turns into "&ver=" and the version. The loop is there because a mark can
        // occur twice in one address, as VER does for GetServerList.
        for (const auto& [mark, value] : values)
            while (address.find(mark) != std::string::npos) address.replace(address.find(mark) + 1, 3, value);
        return address;
    }
};

TEST_F(OperationsThreads, EachSendsItsFieldsToItsEndpoint) {
    for (const Operation& operation : kOperations) {
        const std::string expected = Expand(operation.address);
        operation.call(Net(), Note());
        Frames(2);
        // Two frames are enough for the request to reach the host, and at(0) throws if none did.
        const Request sent = Sent().at(0);
        EXPECT_EQ(sent.method, "POST");
        // The signature must be the last field: it is cut off here, and whatever stood behind it
        // would go unchecked.
        EXPECT_EQ(sent.address.substr(0, sent.address.rfind("&sign=")), expected);
        const bool hasBody =
            operation.name == "SaveData" || operation.name == "SaveLevel" || operation.name == "UploadLog";
        // The large data of these three travels in the request body; the others put everything in
        // the address.
        EXPECT_EQ(sent.body.empty(), !hasBody) << operation.name;
        // The next row expects the same account again, whatever this call did to the client, such
        // as SaveData's row setting savever.
        PretendLoggedIn();
    }
}

TEST_F(OperationsThreads, ABadReplyIsNotRetriedAndLeavesTheLoginAlone) {
    // Two ways to answer: `raw` sends the text as it stands, while `signedAs` signs the body to
    // match the request it answers. Only a signed body gets past the signature check to the checks
    // of its content.
    const auto raw = [](std::string text) { return [text](const Request&) { return ScriptedHost::Http(200, text); }; };
    const auto signedAs = [](std::string body) {
        return [body](const Request& request) { return Signed(request, body); };
    };
    // Pairs each reply with the column that holds its expected outcome. The second reply is good
    // JSON with a signature that does not fit, and so counts as unreadable just like an empty one
    // or a signed page of HTML.
    const std::pair<ScriptedHost::Script, std::string Operation::*> replies[] = {
        {raw(""), &Operation::unreadable},
        {raw(R"({"code":1}|&&|0123456789abcdef0123456789abcdef)"), &Operation::unreadable},
        {signedAs("<html>"), &Operation::unreadable},
        {signedAs("{}"), &Operation::bare},
        {signedAs(R"({"code":0})"), &Operation::unknownCode},
    };
    const Network::UserData before = Net().userdata;
    for (const Operation& operation : kOperations) {
        for (const auto& [script, outcome] : replies) {
            // The script is run once by hand to show its bytes in the trace; the small request is
            // there to give the signing something to work on.
            SCOPED_TRACE(operation.name + " given " + script({.address = "?time=0"}).bytes);
            PretendLoggedIn();
            host.Play(script);
            operation.call(Net(), Note());
            EXPECT_EQ(Outcome(), operation.*outcome);
            // The host did answer, so asking again is not called for, even in rows that allow 99
            // retries.
            EXPECT_EQ(Sent().size(), 1);
            EXPECT_EQ(Net().userdata, before);
        }
    }
}

TEST_F(OperationsThreads, WithoutAReplyEachRetriesItsCountAndThenFailsOnce) {
    // Alternates between two ways of failing: odd calls get status 500, even ones an empty
    // response. Both must use up a retry in the same way.
    host.Play([calls = 0](const Request&) mutable {
        return ++calls % 2 ? ScriptedHost::Http(500) : ScriptedHost::Response();
    });
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        operation.call(Net(), Note());
        // Each attempt is given 9, and this stops 1 short of the last one's end. With 5 retries
        // that is 9 * 6 - 1 = 53, when nothing may have been heard; the further 20 lead past the
        // final failure.
        Skip(9 * (operation.retries + 1) - 1);
        EXPECT_THAT(heard, IsEmpty());
        Skip(20);
        // A single entry also proves that the callback ran once, since several outcomes would be
        // joined by commas.
        EXPECT_EQ(Outcome(), "failed -1");
        EXPECT_EQ(Sent().size(), operation.retries + 1);
        const std::string message = FindText(reply, "error").value_or("");
        // A message of the operation's own is compared whole. Any other text counts as empty,
        // which is what rows without a noNetwork text expect.
        EXPECT_EQ(message.starts_with(kUnstable) ? message : "", operation.noNetwork);
    }
}

TEST_F(OperationsThreads, RefusalsAndIncompleteRepliesBecomeTheirFailures) {
    const std::string unreadable = "服务器返回的数据异常";
    // Operation, reply, error code and message. The code handed to the callback is often not the
    // server's: -1 from Login_Server becomes -5, and LoadData turns -2 into -1. A code may also
    // come as text, as "-4" does. LibaoCard sends the current time as cid and expects it back:
    // another one, here 5, is reported as a repeated request, and none at all as unreadable.
    const std::tuple<std::string, std::string, int, std::string> cases[] = {
        {"Login", R"({"code":1,"sid":9,"scode":"s9","country":"FR","continent":"EU"})", -6, unreadable},
        {"Login", R"({"code":1,"t":"T","sid":9,"scode":"s9","country":"FR","continent":{}})", -6, unreadable},
        {"Login", R"({"code":[1]})", -6, unreadable},
        {"Register", R"({"code":1,"t":"T","country":"FR"})", -6, unreadable},
        {"GetServerList", R"({"code":1,"list":"s1"})", -6, unreadable},
        {"Login_Server", R"({"code":1,"uid":8,"nickname":"X"})", -6, unreadable},
        {"Login_Server", R"({"code":-1})", -5, "主服务器繁忙"},
        {"Login_Server", R"({"code":-2})", -6, "新角色注册错误"},
        {"Login_Server", R"({"code":-3})", -7, "该服帐号遭封禁"},
        {"Login_Server", R"({"code":"-4"})", -8, "用户主帐号不存在"},
        {"SetNickname", R"({"code":-1})", -9, "昵称已存在"},
        {"SetNickname", R"({"code":-2})", -8, "角色不存在"},
        {"SaveData", R"({"code":-2})", -2, "此帐号已在其它设备登陆"},
        {"SaveData", R"({"code":-2,"ver":1})", -2, "此帐号已在其它设备登陆"},
        {"LoadData", R"({"code":-2})", -1, "您的网络不稳定,与服务器断开连接 1003"},
        {"LoadData", R"({"code":-1})", -6, unreadable},
        {"LoadData", R"({"code":1,"gamedata_savever":9,"gamedata_pwd":"X","gamedata_data":"AAAA"})", -6, unreadable},
        {"UploadPM", R"({"code":-1})", -6, "上传排行榜数据失败"},
        {"GetPM", R"({"code":-1})", -6, "获取排行榜数据失败"},
        {"GetPMCache", R"({"code":-1})", -1, kUnstable},
        {"GetPMHist", R"({"code":-1})", -6, "获取排行榜数据失败"},
        {"GetMatch", R"({"code":-1})", -6, "获取匹配对手数据失败"},
        {"GetLevelWindow", R"({"code":1,"list":[{"levelnum":1},7]})", -6, unreadable},
        {"LibaoCard", R"({"code":-2})", -7, "礼包码已使用或限制使用"},
        {"LibaoCard", R"({"code":-4})", -8, "礼包码不存在"},
        {"LibaoCard", R"({"code":1,"cid":5})", -6, "重复请求"},
        {"LibaoCard", R"({"code":1})", -6, unreadable},
        {"Feedback", R"({"code":2})", -6, "上传失败"},
        {"NewPayOrder", R"({"code":-1})", -2, "重复提交订单  请重新生成订单号再试"},
    };
    const Network::UserData before = Net().userdata;
    for (const auto& [name, body, errorCode, message] : cases) {
        SCOPED_TRACE(name + " given " + body);
        EXPECT_EQ(OutcomeOf(name, body), fmt::format("failed {}", errorCode));
        EXPECT_EQ(reply["error"], message);
        // A reply must be checked in full before anything from it is kept. The first Login reply
        // carries sid 9 and country FR but no t, so neither value may show up in userdata.
        EXPECT_EQ(Net().userdata, before);
        EXPECT_EQ(Net().token, "");
    }
    // The same refusal with "ver" as the text "2" is passed on as a success with code -2, while
    // the cases above, with no ver or with 1, fail.
    EXPECT_EQ(OutcomeOf("SaveData", R"({"code":-2,"ver":"2"})"), "ok -2");
}

TEST_F(OperationsThreads, AnEmptyResultIsExplainedInTheReply) {
    // Here -1 means that there is nothing to give, not that the call failed. The callback gets ok,
    // and the explanation is added under a member that depends on the operation, "info" or "msg".
    for (const auto& [name, member, text] : {std::tuple{"GetLevelWindow", "info", "无数据"},
                                             {"GetLevelData", "msg", "没有数据"},
                                             {"SaveLevel", "msg", "更新失败"},
                                             {"GetHuodong", "info", "没有新的活动数据"}}) {
        EXPECT_EQ(OutcomeOf(name, R"({"code":-1})"), "ok -1") << name;
        EXPECT_EQ(reply[member], text);
    }
}

TEST_F(OperationsThreads, SomeCallsAreRefusedBeforeAnythingIsSent) {
    // Extra fields may not repeat a name that the call fills in itself: SaveLevel sends its own
    // time, and SaveData its own mname.
    EXPECT_THROW(Net().SaveLevel("L", "", {{"time", 1}}, Note()), std::invalid_argument);
    EXPECT_THROW(Net().SaveData(ActionLog(), Note(), {{"mname", "eve"}}), std::invalid_argument);

    // Drops the pretended login, so the calls below meet a client that has not logged in.
    Restart();
    Net().Login("ann", "", Note());
    Net().SaveData(ActionLog(), Note());
    Net().UploadLog({}, Note());
    Net().Login_Server("s3", Note());
    // Four calls, two answers: Login rejects the empty password without a code and SaveData fails
    // with -4, while the other two return without calling back.
    EXPECT_THAT(heard, ElementsAre("failed null", "failed -4"));
    EXPECT_THAT(LogLines(), testing::IsSupersetOf({"密码不能为空", "尚未登陆,无法上传档案"}));
    // Login_Server chooses the server's address even though it goes no further.
    EXPECT_EQ(ServerConfig::cur_serverurl, "http://s3.live.vorlan.localhost/");
    // A refused save must not count up the version, or the next real one would carry the wrong
    // number.
    EXPECT_EQ(Net().userdata.savever, 0);
    // Gives a request that was queued by mistake the time to go out and be seen.
    Frames(3);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(OperationsThreads, AServerListCannotSendTheLoginElsewhere) {
    for (const char* code : {"evil.example/", "a@b", "s2#", "-s"}) {
        Net().Login_Server(code, Note());
        EXPECT_EQ(Outcome(), kFail) << code;
        EXPECT_EQ(TakeErrors().size(), 1);
        // A rejected code leaves the address chosen before in place.
        EXPECT_EQ(ServerConfig::cur_serverurl, "http://" + kGame);
    }
    EXPECT_THAT(Sent(), IsEmpty());

    // The ip from the list ends up in the sip field. It has to be escaped there: unescaped, the &
    // would start a second act field and the # would cut off the rest of the address, signature
    // included.
    Net().server_list = Document::parse(R"([{"code":"s3","ip":"1&act=x #","id":"3"}])");
    for (const std::string code : {"s3", "s4"}) {  // The second is not listed, and inherits the address.
        Net().Login_Server(code, Note());
        Frames(2);
        EXPECT_THAT(Sent().at(0).address,
                    testing::StartsWith(code + ".live.vorlan.localhost/server.html?act=login&sip=1%26act%3dx+%23&apk"));
    }
}

}  // namespace
}  // namespace tessaline::VorlanFW
