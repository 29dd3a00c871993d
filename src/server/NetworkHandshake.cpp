#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "server/Config.h"
#include "server/Request.h"
#include "transport/HeldSecrets.h"

namespace tessaline::VorlanFW {
namespace {

// A report travels in the address, where each byte may take three and servers refuse more than 8 KiB.
constexpr std::size_t kLongestReport = 2400;

}  // namespace

void Network::GameInit() {
    const Form fields{{"pid", PlatformNumber()},
                      {"sdk", kSdkNumber},
                      {"ver", Application::Version()},
                      {"pkg", Application::Identifier()},
                      {"apkdir", GetApkInfo()},
                      {"locale", GetLocale()},
                      {"os", Application::OperatingSystem()},
                      {"device", Application::DeviceModel()}};
    Send(*this, {Config::sdkUrl(), 5, fields}, Success, [this](bool ok, const Document& reply) {
        if (ok) TakeHandshake(reply);
    });
}

void Network::TakeHandshake(const Document& reply) {
    const auto code = FindInt(reply, "code");
    if (code == -1) {
        Log::Error("GameInit Faile Quit");
        Application::Quit();
    }
    if (code != 1) return;

    GameInitState state{.options1 = FindInt(reply, "otpion1") == 1};
    if (FindInt(reply, "update") == 1) TakeUpdateNotice(reply, state);
    gameInitState = state;
    if (gameInitCallback) gameInitCallback(state);
}

void Network::TakeUpdateNotice(const Document& reply, GameInitState& state) {
    needUpdate = true;
    const auto store = FindText(reply, "storeid");
    if (!store) return;
    storeid = *store;
    const auto level = FindInt(reply, "level");
    if (!level) return;
    updatelevel = *level;
    state = {state.options1, needUpdate, storeid, updatelevel};
}

void Network::GetGameInitState(std::function<void(const GameInitState&)> callback) {
    if (!gameInitState) {
        gameInitCallback = std::move(callback);
    } else if (callback) {
        callback(*gameInitState);
    }
}

void Network::SendErrorLog(std::string log) {
    const std::vector<std::string> secrets = HeldSecrets();
    // The text as it is, before the form escapes it. Blanks first, so that the cut cannot leave part of a secret.
    log = BlankOut(log, secrets);
    ShortenBlanked(log, kLongestReport, secrets);
    const Form fields{{"pid", PlatformNumber()},          {"sdk", kSdkNumber},
                      {"ver", Application::Version()},    {"pname", Application::Identifier()},
                      {"pkgver", Application::Version()}, {"log", log},
                      {"scode", userdata.scode},          {"sid", userdata.uid},
                      {"adid", userdata.username}};
    // Nobody hears how it went: a line about its failure would be reported in turn.
    Send(*this, {Config::log(), 5, fields}, Success, nullptr);
}

}  // namespace tessaline::VorlanFW
