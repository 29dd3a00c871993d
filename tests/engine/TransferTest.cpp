/*
 * Runs transfers against a scripted host and checks whom they may reach, which error they end with
 * and how long they keep the engine busy. Names under localhost are led to the address in
 * standInAddress, so no outside server is needed. A typical case starts a transfer, waits until it
 * is done and compares its error, which is empty on success. Sent() hands over the requests that
 * have arrived since it was last asked, so reading it also clears the way for the next check.
 */
#include "engine/web/Transfer.h"

#include <fmt/core.h>
#include <httplib.h>

#include "engine/platform/Application.h"
#include "engine/platform/Time.h"
#include "engine/web/Hosts.h"
#include "support/WebTest.h"

namespace tessaline {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class TransferThreads : public ScriptedWebTest {
protected:
    std::string ErrorOf(const std::string& url) {
        const Transfer get({.url = url, .timeout = 5});
        EXPECT_TRUE(WaitUntil([&] { return get.IsDone(); }));
        return get.Error();
    }
};

// Makes the certificate its own issuer and signs it with its own key, so no authority vouches for
// it. It is valid from a minute ago until an hour from now, which keeps its dates from being the
// reason for a refusal. The first step that fails ends the chain with false.
bool SignItself(SSL_CTX& context) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                             EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    const auto* name = reinterpret_cast<const unsigned char*>("secure.localhost");
    // Ed25519 does its own hashing, so X509_sign gets no digest. The context takes its own
    // references to the certificate and the key, so both may be released here on return.
    return X509_gmtime_adj(X509_getm_notBefore(made), -60) && X509_gmtime_adj(X509_getm_notAfter(made), 3600) &&
           X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC, name, -1, -1, 0) &&
           X509_set_issuer_name(made, X509_get_subject_name(made)) && X509_set_pubkey(made, key.get()) &&
           X509_sign(made, key.get(), nullptr) && SSL_CTX_use_certificate(&context, made) &&
           SSL_CTX_use_PrivateKey(&context, key.get());
}

TEST(Hosts, OnlyNamesUnderLocalhostGoWithoutTls) {
    // The end of the name decides, whatever the case of its letters: the second name has localhost
    // only in its middle and so gets https.
    EXPECT_EQ(RootOf("api.live.vorlan.LocalHost"), "http://api.live.vorlan.LocalHost/");
    EXPECT_EQ(RootOf("vorlan.localhost.example.com"), "https://vorlan.localhost.example.com/");
}

TEST_F(TransferThreads, AnUntrustedCertificateIsRefused) {
    httplib::SSLServer server(SignItself);
    ASSERT_TRUE(server.is_valid());
    server.Get("/", [](const httplib::Request&, httplib::Response& response) { response.body = "hello"; });
    driver->app.engine.device.standInAddress = fmt::format("127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    // Declared after the server, so it is joined before the server is destroyed. The join returns
    // only once stop() has ended the listening, so nothing in between may leave the test early.
    const std::jthread listening([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    EXPECT_THAT(ErrorOf("https://secure.localhost/"), HasSubstr("certificate"));
    server.stop();
}

TEST_F(TransferThreads, OnlyHttpAddressesAreFetchedOrFollowed) {
    AnswerRaw(ScriptedHost::Http(302, "", "Location: ftp://files.localhost/\r\n"));
    EXPECT_THAT(ErrorOf("file:///etc/passwd"), testing::Not(IsEmpty()));
    EXPECT_EQ(ErrorOf("data.html?act=load3"), "Malformed address");
    EXPECT_EQ(ErrorOf("ftp://files.localhost/"), "Unsupported protocol");
    EXPECT_THAT(Sent(), IsEmpty());
    // The first request is allowed and reaches the host. Its redirect to ftp is then refused,
    // which leaves exactly one request sent.
    EXPECT_EQ(ErrorOf("http://files.localhost/"), "Unsupported protocol");
    EXPECT_EQ(Sent().size(), 1);
}

TEST_F(TransferThreads, StandInNamesGoToTheStandInOrNowhere) {
    // A transfer that heeded this proxy would go to port 1 and not reach the host.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    EXPECT_EQ(ErrorOf("http://a.localhost/x"), "");
    unsetenv("http_proxy");
    EXPECT_EQ(Sent().at(0).address, "a.localhost/x");

    // The address names the port on which the host really listens, so a failure below comes from
    // the device's state and not from a missing listener.
    const std::string direct = fmt::format("http://a.localhost:{}/", host.Port());
    driver->SetOnline(false);
    EXPECT_EQ(ErrorOf(direct), "The device is offline");
    driver->SetOnline(true);
    driver->app.engine.device.standInAddress.clear();
    EXPECT_EQ(ErrorOf(direct), "No stand-in backend is running");
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(TransferThreads, OnlyATransferUnderWayKeepsTheLoopAwake) {
    Wait(3);
    driver->SetOnline(false);
    const Transfer refused({.url = fmt::format("http://a.localhost:{}/", host.Port()), .timeout = 5});
    // Even a transfer that is bound to be refused wants a frame at once, since its owner learns
    // the outcome only when it is done.
    EXPECT_EQ(driver->app.engine.SecondsUntilDue(), 0);
    ASSERT_TRUE(WaitUntil([&] { return refused.IsDone(); }));
    // Its owner may keep it, say through the wait before it tries again.
    EXPECT_EQ(driver->app.engine.SecondsUntilDue(), kNeverDue);
}

TEST_F(TransferThreads, ASilentServerTimesOutOnTheEnginesClockAndHoldsNobodyElseUp) {
    host.Play([](const Request& request) {
        return request.address.ends_with("/silent") ? ScriptedHost::Response{.stalls = true}
                                                    : ScriptedHost::Http(200, "hi");
    });
    const Transfer silent({.url = "http://a.localhost/silent", .timeout = 0.25});
    Transfer prompt({.url = "http://a.localhost/", .timeout = 5});
    // At 60 frames a second, 0.25 seconds are 15 frames: after 14 the silent transfer is still
    // waiting, and the next one ends it.
    Frames(14);
    EXPECT_EQ(prompt.TakeBody(), "hi");
    EXPECT_FALSE(silent.IsDone());
    Frames();
    EXPECT_EQ(silent.Error(), "Request timeout");
}

TEST_F(TransferThreads, NeitherAFrameNorQuittingWaitsForAReply) {
    AnswerRaw({.stalls = true});
    // The reply never comes, so the loop below ends when the request has arrived, and quitting
    // then meets a transfer still under way.
    Net().GetMail(0, Note());
    while (Sent().empty()) driver->app.engine.RunFrame(0);
    Quit();
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace tessaline
