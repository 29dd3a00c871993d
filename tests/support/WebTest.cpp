/*
 * Drives the game-server client frame by frame and turns its answers into short strings. The
 * callbacks from Note() append to `heard`; Outcome() runs frames, then empties that list into one
 * line, so a second call tells only what came since the first. The scripted fixture points the
 * application at its own host before the launch, and that host answers with bodies signed over the
 * time found in the request.
 */
#include "support/WebTest.h"

#include <fmt/format.h>

#include "engine/platform/Md5.h"
#include "server/ServerConfig.h"

namespace tessaline {

WebTest::WebTest() {
    device.virtualClock = std::chrono::system_clock::time_point(std::chrono::seconds(kStart));
}

SignedClient::Callback WebTest::Note() {
    return [this](bool ok, const Document& answer) {
        reply = answer;
        heard.push_back((ok ? "ok " : "failed ") + MemberOf(answer, ok ? "code" : "errorcode").dump());
    };
}

std::string WebTest::Outcome() {
    Frames(3);
    // The exchange leaves `heard` empty, so nothing is told twice.
    return heard.empty() ? "nothing" : fmt::format("{}", fmt::join(std::exchange(heard, {}), ", "));
}

void WebTest::Skip(int seconds) {
    while (seconds-- > 0) {
        driver->app.engine.AwaitWorkUnderWay();
        driver->app.engine.RunFrame(1);
    }
}

ScriptedWebTest::ScriptedWebTest() {
    options.backend = {"127.0.0.1", host.Port()};
    Restart();
}

void ScriptedWebTest::Restart(const std::string& scene) {
    // An answer must be in place before the launch, whose own requests are then dropped by Take().
    AnswerWith(R"({"code":0})");
    Launch(scene);
    Frames(2);
    host.Take();
}

ScriptedHost::Response ScriptedWebTest::Signed(const Request& request, const std::string& body) {
    const bool forSdk = request.address.starts_with("sdk.vorlan.localhost/api/cfg");
    const std::string key = forSdk ? "tessaline-sdk-stand-in" : "tessaline-stand-in-21";
    // For the body {"code":1} and time=5, the digest covers {"code":1}5 followed by the key. A
    // request without a time is signed as if it were empty.
    return ScriptedHost::Http(200, body + "|&&|" + Md5Hex(body + request.Query()["time"] + key));
}

void ScriptedWebTest::AnswerWith(const std::string& body) {
    host.Play([body](const Request& request) { return Signed(request, body); });
}

void ScriptedWebTest::AnswerRaw(const ScriptedHost::Response& response) {
    host.Play([response](const Request&) { return response; });
}

std::vector<ScriptedHost::Request> ScriptedWebTest::Sent() {
    auto requests = host.Take();
    std::erase_if(requests, [](const Request& request) { return request.Query()["act"] == "log"; });
    return requests;
}

void ScriptedWebTest::PretendLoggedIn() {
    ServerConfig::cur_serverurl = "http://s2.live.vorlan.localhost/";
    Net().server_list = Document::parse(R"([{"code":"s2","ip":"10.0.0.2","id":2}])");
    Net().userdata = {.sid = "2",
                      .scode = "s2",
                      .username = "ann",
                      .pwd = "PWD",
                      .country = "US",
                      .continent = "NA",
                      .serip = "10.0.0.2",
                      .paramsip = "&sip=10.0.0.2",
                      .nickname = "Annie",
                      .uid = "s27",
                      .secret = "SECRET",
                      .savepwd = "SAVEPWD",
                      .savever = 7,
                      .icon = 3,
                      .iconk = 4,
                      .channel = "shop"};
}

}  // namespace tessaline
