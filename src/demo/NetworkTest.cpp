#include "demo/NetworkTest.h"

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "server/Network.h"
#include "transport/HeldSecrets.h"

namespace tessaline {
namespace {

using VorlanFW::Network;

constexpr int kPassBoard = static_cast<int>(VorlanFW::PMType::Pass);
constexpr int kGroupBoard = static_cast<int>(VorlanFW::PMType::GroupMatch);
constexpr int kLevelCacheSeconds = 300;

std::string TextIn(const Handle<InputField>& field) {
    return field ? field->GetText() : "";
}

void RemoveSecrets(Document& document) {
    if (document.is_object())
        for (const char* key : {"secret", "gamedata_pwd"}) document.erase(key);
    if (document.is_structured())
        for (Document& part : document) RemoveSecrets(part);
}

/// The reply as it may appear in the log: without the members that hand out secrets, before they are held.
std::string ReplyText(Document reply) {
    RemoveSecrets(reply);
    return WithoutHeldSecrets(TextOfDocument(reply));
}

void LogReply(bool /*ok*/, const Document& reply) {
    Log::Info(ReplyText(reply));
}

void LogIfOffline(const Document& failure) {
    if (FindInt(failure, "errorcode") == ErrorCode::NoNetwork) Log::Info("网络失败");
}

/// Where the cached replies can be looked at.
void LogDataFolder() {
    Log::Info(Application::DataFolder().string());
}

}  // namespace

void NetworkTest::Describe(Fields& fields) {
    fields("ProgressBar", ProgressBar);
    fields("SliderValue", SliderValue);
    fields("startBtn", startBtn);
    fields("pauseBtn", pauseBtn);
    fields("Url", Url);
    fields("loginBtn", loginBtn);
    fields("regBtn", regBtn);
    fields("serlistBtn", serlistBtn);
    fields("btnlogser", btnlogser);
    fields("btnNickname", btnNickname);
    fields("btnGetTime", btnGetTime);
    fields("btnuploadpm", btnuploadpm);
    fields("btngetpm", btngetpm);
    fields("btnappstore", btnappstore);
    fields("btncheckversion", btncheckversion);
    fields("btnGetMail", btnGetMail);
    fields("btnLibaoCard", btnLibaoCard);
    fields("btngetexcel", btngetexcel);
    fields("btngethuodong", btngethuodong);
    fields("btndownloadab", btndownloadab);
    fields("btngetlevel", btngetlevel);
    fields("userField", userField);
    fields("pwdField", pwdField);
    fields("inNickname", inNickname);
    fields("inLibaoCard", inLibaoCard);
    fields("ImgGrid", ImgGrid);
    fields("imgList", imgList);
    fields.Action("ShowImage", [this](const std::string& path) { ShowImage(Resources::Load<Sprite>(path)); });
    fields.Action("CallBack", CallBack);
}

void NetworkTest::OnFirstFrame() {
    if (ImgGrid) std::ranges::copy(ImgGrid->GetComponentsInChildren<Image>(), std::back_inserter(imgList));
    if (ProgressBar) ProgressBar->SetValue(0);
    if (SliderValue) SliderValue->SetText("0.0%");
    net = &Network::instance();
    ShowPauseCaption();  // The pause is the client's, and may date from an earlier visit to this scene.
    BindButtons();
}

void NetworkTest::BindButtons() {
    const auto bind = [this](const Handle<Button>& button, std::function<void()> press) {
        if (button) button->onClick.Add(*this, std::move(press));
    };
    bind(startBtn, [this] { OnClickStartDownload(); });
    bind(pauseBtn, [this] { OnClickStop(); });
    bind(loginBtn, [this] { LogIn(); });
    bind(regBtn, [this] { net->Register(TextIn(userField), TextIn(pwdField), nullptr); });
    bind(serlistBtn, [this] { net->GetServerList(LogReply); });
    bind(btnlogser, [this] { EnterServer(); });
    bind(btnGetTime, [this] { net->GetServerTime(LogReply); });
    bind(btnNickname, [this] { LoadOrCreateSave(); });
    bind(btnuploadpm, [this] { UploadScores(); });
    bind(btngetpm, [this] { FetchLeaderboards(); });
    bind(btncheckversion, [this] { net->CheckUpdate(kUpdateTable, nullptr); });
    bind(btnappstore, Network::JumpToAppStore);
    bind(btnLibaoCard, [this] { net->LibaoCard(TextIn(inLibaoCard), LogReply); });
    bind(btngetexcel, [this] {
        LogDataFolder();
        net->GetExcel("gameconfig", LogReply);
    });
    bind(btngetlevel, [this] {
        LogDataFolder();
        net->GetLevelData("leveldata", kLevelCacheSeconds, LogReply);
    });
    bind(btngethuodong, [this] { net->GetHuodong(0, LogReply); });
    bind(btndownloadab, [this] { DownloadBundles(); });
    bind(btnGetMail, [this] { FetchMail(); });
}

void NetworkTest::LogIn() {
    net->Login(TextIn(userField), TextIn(pwdField), [self = HandleTo(this)](bool ok, const Document& reply) {
        if (!ok) return LogIfOffline(reply);
        if (FindInt(reply, "code") != -1) return Log::Info("登陆成功");
        Log::Info("登陆失败");
        if (self) self->RegisterAndLogIn();
    });
}

void NetworkTest::RegisterAndLogIn() const {
    net->Register(TextIn(userField), TextIn(pwdField), [](bool ok, const Document& reply) {
        if (!ok) return LogIfOffline(reply);
        const auto code = FindInt(reply, "code");
        if (code == 1) Log::Info("注册并登陆成功");
        if (code == -2) Log::Info("密码不正确");  // The account exists, and yet its login has just failed.
    });
}

void NetworkTest::EnterServer() const {
    if (net->server_list.empty()) return Log::Info("请先获取服务器列表");
    net->Login_Server("", LogReply);
}

void NetworkTest::LoadOrCreateSave() {
    net->LoadData<Network>([self = HandleTo(this)](bool ok, const Document& reply, const std::optional<Network>&) {
        if (!ok || !reply.is_null()) return LogReply(ok, reply);
        Log::Info("当前区服没有档案");
        if (self) self->CreateSave();
    });
}

void NetworkTest::CreateSave() {
    net->SaveData(*net, [self = HandleTo(this)](bool saved, const Document& reply) {
        if (!saved) return LogReply(saved, reply);
        Log::Info("存档成功:" + ReplyText(reply));
        if (!self) return;
        self->net->SetNickname(TextIn(self->inNickname), [](bool named, const Document& answer) {
            if (named) Log::Info("创角成功: " + ReplyText(answer));
        });
    });
}

void NetworkTest::UploadScores() const {
    for (const int board : {kPassBoard, kGroupBoard})
        net->week_end != 0 ? net->UploadPM(board, 1, net->week_end, LogReply) : Log::Info("请先获取服务器时间");
}

void NetworkTest::FetchLeaderboards() const {
    const auto titled = [](const char* title) {
        return [title](bool ok, const Document& reply) {
            Log::Info(title);
            LogReply(ok, reply);
        };
    };
    net->GetPM(kPassBoard, net->userdata.country, "", titled("查询国家排行榜"));
    net->GetPM(kPassBoard, "", net->userdata.continent, titled("查询七大州排行榜"));
    net->GetPM(kPassBoard, "", "", titled("查询全球排行榜"));
    net->GetPM(kGroupBoard, "", "", titled("查询分组赛排行榜"));
}

void NetworkTest::FetchMail() const {
    const auto titledIfOk = [](const char* title) {
        return [title](bool ok, const Document& reply) {
            if (ok) Log::Info(title);
            LogReply(ok, reply);
        };
    };
    net->GetMail(0, titledIfOk("获取邮件内容"));
    net->GetNotice(0, titledIfOk("获取公告内容"));
}

}  // namespace tessaline
