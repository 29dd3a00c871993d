#include "engine/platform/Application.h"
#include "server/Config.h"
#include "server/Request.h"

namespace tessaline::VorlanFW {
namespace {

Request For(const std::string& scode, const std::string& userid, std::string endpoint, const Form& more) {
    return {.endpoint = std::move(endpoint),
            .retries = 5,
            .fields = Joined({{"scode", scode}, {"userid", userid}, {"pid", PlatformNumber()}}, more),
            .noNetwork = kUnstable};
}

}  // namespace

void Network::GetMail(std::int64_t lastid, const std::string& language, Callback callback) {
    const Form fields{{"amount", "0"}, {"lasttime", lastid}, {"sdk", kSdkNumber}, {"nickname", userdata.nickname},
                      {"v", "0"},      {"lang", language}};
    Send(*this, For(userdata.scode, userdata.uid, Config::mail(), fields), Success, std::move(callback));
}

void Network::GetNotice(std::int64_t lastid, const std::string& language, Callback callback) {
    Send(*this, For("all", "all", Config::gonggao(), {{"lasttime", lastid}, {"lang", language}}), Success,
         std::move(callback));
}

void Network::LibaoCard(const std::string& card_code, Callback callback) {
    const std::string cid = std::to_string(GetCurTime());
    const auto match = [cid](const Document& reply) {
        return Required(FindText(reply, "cid")) == cid ? Success(reply) : Failure(ErrorCode::Fail, "重复请求");
    };
    const Form fields{{"mac", userdata.username}, {"code", card_code}, {"cid", cid}};
    Send(*this, For(userdata.scode, userdata.uid, Config::card_use(), fields),
         Strict({{-2, ErrorCode::Ban, "礼包码已使用或限制使用"}, {-4, ErrorCode::NotExist, "礼包码不存在"}}, match),
         std::move(callback));
}

void Network::GetHuodong(std::int64_t last, Callback callback) {
    const Form fields{{"apkname", Application::Identifier()}, {"last", last}, {"ver", Application::Version()}};
    Send(*this, For(userdata.scode, userdata.uid, Config::huodongurl(), fields),
         ExplainingEmpty("info", "没有新的活动数据"), std::move(callback));
}

}  // namespace tessaline::VorlanFW
