#pragma once

#include "server/Network.h"
#include "support/AppTest.h"
#include "support/ScriptedHost.h"

namespace tessaline {

/// The game-server client, and a record of what it answers. Launched, it talks to the stand-in backend.
class WebTest : public AppTest {
protected:
    static constexpr std::int64_t kStart = 1'800'000'000;  // Friday, 15 January 2027, 08:00 UTC.

    WebTest();

    static VorlanFW::Network& Net() { return VorlanFW::Network::instance(); }

    /// Adds to `heard` and sets `reply`.
    SignedClient::Callback Note();
    /// Runs a few frames and gives what was heard: "ok 1" with the reply's code, "ok null", "failed -6" with the error
    /// code, or "nothing".
    std::string Outcome();
    /// In frames of one second, which pass the time between retries quickly.
    void Skip(int seconds);

    std::vector<std::string> heard;
    Document reply;
};

/// A blank scene whose .localhost names all lead to a scripted host. The handshake is over, and not among the requests.
class ScriptedWebTest : public WebTest {
protected:
    using Request = ScriptedHost::Request;

    ScriptedWebTest();
    ~ScriptedWebTest() override { Quit(); }

    void Restart(const std::string& scene = "Blank");

    /// `body`, signed as the addressed service would.
    static ScriptedHost::Response Signed(const Request& request, const std::string& body);
    /// Every request gets this signed body.
    void AnswerWith(const std::string& body);
    /// Every request gets these bytes.
    void AnswerRaw(const ScriptedHost::Response& response);
    /// The requests since the last call, apart from error reports.
    std::vector<Request> Sent();
    /// The state after a login to the server "s2", without the requests.
    static void PretendLoggedIn();

    ScriptedHost host;
};

}  // namespace tessaline
