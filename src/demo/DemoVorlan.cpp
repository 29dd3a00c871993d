#include "demo/DemoVorlan.h"

#include <fmt/core.h>

#include "demo/MainThread.h"
#include "engine/platform/Log.h"
#include "sdk/VorlanApp.h"

namespace tessaline {
namespace {

using namespace VorlanSDK;

constexpr auto kOfferWall = OfferWallType::Ironsource;
constexpr int kBoard = static_cast<int>(VorlanSDK::PMType::Pass);

void AskForCredits(const std::string& heading) {
    const auto credited = [heading](int credits) { Log::Info(heading + std::to_string(credits)); };
    VorlanApp::GetOfferwall(kOfferWall, OnGetOfferwallListener::Create(OnMainThread(credited)));
}

void OnOfferWallClosed() {
    Log::Info("ShowOfferwall_onClosed ");
    AskForCredits("GetOfferwall_onCredits : ");
}

void OnCashOut(bool isok) {
    Log::Info(fmt::format("CashoutResult: {}", isok ? "True" : "False"));
}

void OnTiers(const std::vector<CashOutData>& tiers) {
    if (tiers.empty()) return;
    VorlanApp::Cashout(tiers.front(), 120000, 15, 1400, 29.99,
                       CashoutCallbackListener::Create(OnMainThread(OnCashOut)));
    VorlanApp::ShowOfferwall(kOfferWall, OnOfferwallListener::Create(OnMainThread(OnOfferWallClosed)));
}

void TryPayment() {
    const Order order{.productId = "id1",
                      .devOrderCode = VorlanApp::GenerateOrderNo(),
                      .serverName = "s1",
                      .user = "user123",
                      .devParams = "111222"};
    VorlanApp::Pay(order, OnPayListener::Create());
}

void TryAccount() {
    VorlanApp::Login(true, OnLoginListener::Create());
    VorlanApp::GuestLogin(OnLoginListener::Create());
    VorlanApp::Logout();
}

void OnUpload(const DataResult& result) {
    if (result.status == HttpResult::Success) Log::Error(fmt::format("上传排名 {} {}", result.code, result.msg));
}

auto PageLogger(const char* whenEmpty) {
    return [whenEmpty](const VorlanSDK::PMData& page) {
        if (page.status != HttpResult::Success) return;
        if (page.code == 1) Log::Error("VorlanSDK.PMData");
        if (page.code == -1) Log::Error(whenEmpty);
    };
}

/// These answers are logged as errors, good ones too, which makes them stand out.
void TryWebServices() {
    VorlanApp::GetServerTime([](const DateResult& time) { Log::Error(std::to_string(time.cursertime)); });

    // The leaderboards send nothing for a player without these.
    VorlanApp::userdata.nickname = "昵称ABC";
    VorlanApp::userdata.uid = "adidabc123124";
    VorlanApp::UploadPM(kBoard, 100, OnUpload);
    VorlanApp::GetPM(kBoard, PageLogger("排行榜没有数据"));
    VorlanApp::GetPMHist(kBoard, 123, PageLogger("历史排行榜没有数据"));
}

}  // namespace

void DemoVorlan::OnCreate() {
    VorlanApp::GetInitState(SDKCallbackListener::Create(OnMainThread(Result)));
    VorlanApp::LevelEnter("1", true);
    VorlanApp::LevelPass("1");
    VorlanApp::CustomEvent("key", "value");
}

void DemoVorlan::Result(const std::string& adid, bool /*is_organic*/, const std::string& network,
                        const std::string& adgroup) {
    Log::Info("Result: " + adid);
    Log::Info("network: " + network);
    Log::Info("adgroup: " + adgroup);

    VorlanApp::GetGoldCashOut(GetGoldCashOutListener::Create(OnMainThread(OnTiers)));
    AskForCredits("GetOfferwall_onCredits last : ");
    TryPayment();
    TryAccount();
    TryWebServices();
}

}  // namespace tessaline
