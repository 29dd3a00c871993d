#include "demo/demoLogin.h"

#include "demo/MainThread.h"
#include "engine/platform/Log.h"
#include "engine/scene/Timeline.h"
#include "sdk/VorlanApp.h"
#include "server/Network.h"
#include "server/Tool.h"

namespace tessaline {
namespace {

using VorlanSDK::VorlanApp;

/// Logs `text` with the milliseconds since the last such line.
void Lap(std::string_view text) {
    VorlanFW::Tool::Watch(text, -1);
}

}  // namespace

void demoLogin::Describe(Fields& fields) {
    fields.Action("SdkLogin", SdkLogin);
    fields.Action("ChangeTips", [this](const std::string& tips) { ChangeTips(tips); });
}

VorlanFW::Network& demoLogin::network() {
    return VorlanFW::Network::instance();
}

void demoLogin::OnFirstFrame() {
    VorlanApp::GetInitState(VorlanSDK::SDKCallbackListener::Create(OnMainThread(Result)));
}

void demoLogin::Result(const std::string&, bool, const std::string&, const std::string&) {
    Log::Info("拿到数据");
    SdkLogin();
    Log::Info("StarLogin");
}

void demoLogin::SdkLogin() {
    Lap("SdkLogin");
    Log::Info("游客登录中...");
    const auto succeeded = [](int /*code*/, const std::string& uid) {
        Log::Info("游客登录成功");
        LoginServer(uid);
    };
    const auto failed = [](int /*code*/, const std::string& /*error*/) {
        SdkLogin();
        Log::Info("游客登录失败");
    };
    VorlanApp::GuestLogin(VorlanSDK::OnLoginListener::Create(OnMainThread(succeeded), OnMainThread(failed)));
}

void demoLogin::LoginServer(const std::string& uid) {
    Lap("LoginServer");
    network().Login(uid, uid, [uid](bool ok, const Document& reply) {
        const auto code = FindInt(reply, "code");
        if (!ok) {
            Log::Info("登录失败  isOkFalse");
            LoginServer(uid);
        } else if (code == 1) {
            Lap("Getting the server list...");
            GetServer();
        } else if (code == -1) {
            Log::Info("登录失败   value  -1  需要注册");
            Register(uid);
        }
    });
}

void demoLogin::Register(const std::string& uid) {
    network().Register(uid, uid, [uid](bool ok, const Document& reply) {
        if (!ok) return Register(uid);
        const auto code = FindInt(reply, "code");
        if (code != 1) Log::Info("logon Value -1");
        const bool accountExists = code == 1 || code == -2;
        accountExists ? LoginServer(uid) : Register(uid);
    });
}

void demoLogin::GetServer() {
    Lap("Get server ...");
    network().GetServerList([](bool ok, const Document&) {
        Lap(ok ? "Get server success..." : "Get server repeat...");
        ok ? SetServer() : GetServer();
    });
}

void demoLogin::SetServer() {
    const auto returned = std::make_shared<bool>(false);
    network().Login_Server("s4", [returned](bool ok, const Document&) {
        if (ok) {
            Log::Info("nickname = " + network().userdata.nickname);
            GetData();
        } else if (*returned) {
            SetServer();
        } else {
            // Without a server list the client refuses inside the call, where repeats would nest without end.
            Timeline::Current().When([] { return true; }, SetServer);
        }
    });
    *returned = true;
}

void demoLogin::GetData() {
    Lap("Load data...");
}

void demoLogin::SetBuildData() {
    network().GetServerTime([](bool ok, const Document&) { ok ? Lap("Get use First build time") : SetBuildData(); });
}

void demoLogin::EnterGameToMain() {
    VorlanApp::CreateBanner(320, 50, false, 10, 0);
}

}  // namespace tessaline
