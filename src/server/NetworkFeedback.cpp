#include <fmt/core.h>

#include "engine/platform/Application.h"
#include "server/Config.h"
#include "server/Request.h"
#include "server/Tool.h"

namespace tessaline::VorlanFW {
namespace {

void Upload(Network& network, std::string endpoint, const Form& more, Form body, Network::Callback callback) {
    constexpr const char* kRefused = "上传失败";
    const Network::UserData& user = network.userdata;
    const Form sender{{"nickname", user.nickname},    {"scode", user.scode},         {"sid", user.uid},
                      {"country", user.country},      {"continent", user.continent}, {"pkg", Application::Identifier()},
                      {"ver", Application::Version()}};
    const auto read = [](const Document& reply) {
        return CodeOf(reply) == 1 ? Success(reply) : Failure(ErrorCode::Fail, kRefused);
    };
    Send(network,
         {.endpoint = std::move(endpoint),
          .retries = 5,
          .fields = Joined(sender, more),
          .body = std::move(body),
          .noNetwork = kUnstable,
          .unreadable = kRefused},
         read, std::move(callback));
}

}  // namespace

void Network::Feedback(const std::string& adid, const std::string& msg, Callback callback) {
    Feedback(adid, msg, "", std::move(callback));
}

void Network::Feedback(const std::string& adid, const std::string& msg, const std::string& mail, Callback callback) {
    Upload(*this, Config::feedback(), {{"adid", adid}, {"msg", msg}, {"mail", mail}}, {}, std::move(callback));
}

void Network::UploadLog(const std::vector<ActionLog>& listLog, Callback callback) {
    if (!userdata.uid.empty()) {
        Upload(*this, Config::uploadlog(), {{"channel", userdata.channel}}, {{"data", Tool::ListToJson(listLog)}},
               std::move(callback));
    } else if (callback) {
        callback(false, nullptr);
    }
}

void Network::NewPayOrder(const Order& order, Callback callback) {
    const Form fields{{"ext", order.ToString()},
                      {"pkg", Application::Identifier()},
                      {"ver", Application::Version()},
                      {"pid", PlatformName()}};
    Send(*this, {.endpoint = Config::addorder(), .retries = 15, .fields = fields, .noNetwork = kUnstable},
         Strict({{-1, ErrorCode::Resubmit, "重复提交订单  请重新生成订单号再试"}}), std::move(callback));
}

std::string Network::Order::ToString() const {
    return fmt::format("{}||{}||{}||{}||{}||{}||{}||{}||{}||{}", sdk, scode, username, setup, channel, version, order,
                       openid, libaoid, proid);
}

}  // namespace tessaline::VorlanFW
