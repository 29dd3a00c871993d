#include "framework/screens/UIManager.h"

#include "framework/data/DataMgr.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventName.h"
#include "framework/util/Tool.h"
#include "sdk/SDKCustomEventName.h"
#include "sdk/VorlanApp.h"
#include "server/Network.h"

namespace tessaline {

using VorlanFW::Network;
using VorlanSDK::VorlanApp;

namespace {

/// A chain may be started before the first frame has loaded the model.
PlayerData& Model() {
    if (!DataMgr::playerData) DataMgr::LoadPlayerData();
    return *DataMgr::playerData;
}

/// The cloud's copy of the model. Its password is sealed under the key of the device that saved it, which this one may
/// not have; the model's own stands in for it, so it is read sealed and never opened.
struct CloudSave {
    PlayerData player;
    std::string sealedPassword;

    void Describe(Fields& fields) { player.DescribeWith(fields, sealedPassword); }
};

}  // namespace

/// One run through the chain, kept alive by the request under way. The client leaves some replies unanswered, so a
/// step fails simply by not going on: the caller hears the outcome once nothing is under way any more.
class UIManager::LoginChain : public std::enable_shared_from_this<LoginChain> {
public:
    LoginChain(UIManager& manager, Outcome callback)
        : manager_(manager), client_(manager.Client()), callback_(std::move(callback)) {}
    LoginChain(const LoginChain&) = delete;
    ~LoginChain() {
        if (manager_ && callback_) manager_->CallLater(0, std::bind_front(std::move(callback_), succeeded_));
    }

    void LogIn() { client_.Login(Model().UserName, Model().Password.text, Then(&LoginChain::OnLogin)); }
    void ListServers() { client_.GetServerList(Then(&LoginChain::OnServerList)); }

    void Load() {
        client_.LoadData<CloudSave>([self = shared_from_this()](bool ok, const Document&, const auto& saved) {
            if (saved) return self->Adopt(saved->player);
            if (ok) self->client_.GetServerTime(self->Then(&LoginChain::BeginAccount));
        });
    }

private:
    Network::Callback Then(void (LoginChain::*step)(const Document&)) {
        return [self = shared_from_this(), step](bool ok, const Document& reply) {
            if (ok) (*self.*step)(reply);
        };
    }

    void OnLogin(const Document& reply) {
        if (CodeOf(reply) != -1) return OnWelcome(reply);
        client_.Register(Model().UserName, Model().Password.text, Then(&LoginChain::OnWelcome));
    }

    void OnWelcome(const Document& reply) {
        if (CodeOf(reply) == 1) ListServers();
    }

    void OnServerList(const Document&) {
        if (!client_.server_list.empty()) client_.Login_Server("s2", Then(&LoginChain::OnServerLogin));
    }

    void OnServerLogin(const Document&) { Load(); }

    /// The model that has come further stays.
    void Adopt(PlayerData saved) {
        succeeded_ = true;
        if (Model().life_score > saved.life_score) return;
        // The password is the model's, and a purchase made here must not be lost.
        saved.UserName = Model().UserName;
        saved.Password = Model().Password;
        saved.isVip |= Model().isVip;
        saved.MendScores();
        Model() = std::move(saved);
        DataMgr::SavaPlayerData();
        EventManager::DispatchEvent(EventName::OnPlayerDataChange);
    }

    void BeginAccount(const Document& time) {
        Model().setUpTime = Required(FindInteger(time, "systime"));
        VorlanApp::CustomEvent(SDKCustomEventName::LoginTime, Tool::ConvertLongToDateTime(Model().setUpTime));
        if (std::exchange(Model().isFirstLogin, false)) VorlanApp::CustomEvent("Newbie-1-OpenGame", "1");
        client_.SaveData(Model(), Then(&LoginChain::OnUpload));
    }

    void OnUpload(const Document& reply) { succeeded_ = CodeOf(reply) == 1; }

    Handle<UIManager> manager_;
    Network& client_;
    Outcome callback_;
    bool succeeded_ = false;
};

Network& UIManager::Client() {
    if (!network) network = &Network::instance();
    return *network;
}

void UIManager::Login(Outcome callback) {
    if (Model().Password.text.empty()) callback = nullptr;
    std::make_shared<LoginChain>(*this, std::move(callback))->LogIn();
}

void UIManager::LoginServer(Outcome callback) {
    std::make_shared<LoginChain>(*this, std::move(callback))->ListServers();
}

void UIManager::LoadData(Outcome callback) {
    std::make_shared<LoginChain>(*this, std::move(callback))->Load();
}

void UIManager::SaveData() {
    if (!DataMgr::playerData) DataMgr::playerData = std::make_unique<PlayerData>();
    Client().SaveData(*DataMgr::playerData, nullptr);
}

void UIManager::GetSeverTime() {
    Client().GetServerTime([self = HandleTo(this)](bool ok, const Document&) {
        if (ok && self) self->SaveData();
    });
}

void UIManager::GetSeverTimeNow(std::function<void(std::int64_t)> callBack) {
    Client().GetServerTime([callBack = std::move(callBack)](bool ok, const Document& reply) {
        if (callBack) callBack(ok ? Required(FindInteger(reply, "systime")) : 0);
    });
}

void UIManager::GetWeekEnd(std::function<void(std::int64_t)> callback) {
    Client().GetServerTime([callback = std::move(callback)](bool ok, const Document& reply) {
        if (ok && callback) callback(Required(FindInteger(reply, "wend")) - Required(FindInteger(reply, "systime")));
    });
}

}  // namespace tessaline
