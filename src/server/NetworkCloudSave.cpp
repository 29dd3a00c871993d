#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "server/Payload.h"
#include "server/Request.h"
#include "server/ServerConfig.h"

namespace tessaline::VorlanFW {
namespace {

Answer ReadSaveReply(const Document& reply) {
    const std::string ver = FindText(reply, "ver").value_or("");
    const bool inUseElsewhere = CodeOf(reply) == -2 && (ver.empty() || ver == "1");
    return inUseElsewhere ? Failure(ErrorCode::Resubmit, "此帐号已在其它设备登陆") : Success(reply);
}

}  // namespace

void Network::SaveRecord(const Fields& record, Callback callback, const Form& otherParam) {
    if (ServerConfig::cur_serverurl.empty()) return Log::Info("尚未登陆,无法上传档案");
    if (userdata.savever < std::numeric_limits<int>::max()) ++userdata.savever;

    const FormField payload("gamedata_data", PackPayload(record));
    const Form fields{{"secret", userdata.secret},
                      {"mname", userdata.username},
                      payload,
                      {"gamedata_skill", ""},
                      {"gamedata_mer", ""},
                      {"gamedata_bag", ""},
                      {"gamedata_bag2", ""},
                      {"gamedata_savever", userdata.savever},
                      {"gamedata_pid", PlatformNumber()},
                      {"gamedata_ver", Application::Version()},
                      {"gamedata_pkg", Application::Identifier()},
                      {"gamedata_pwd", userdata.savepwd}};
    Send(*this,
         {.endpoint = OnGameServer(ServerConfig::savedataurl),
          .retries = 15,
          .fields = Joined(fields, otherParam),
          .body = {payload},
          .filter = {payload.key}},
         ReadSaveReply, std::move(callback));
}

void Network::LoadRecord(Fields record, Callback callback) {
    const auto unpack = [this, record = std::move(record)](const Document& reply) {
        const int version = Required(FindInt(reply, "gamedata_savever"));
        // A save that cannot be read keeps its password, so that the client cannot go on to overwrite it.
        if (!UnpackPayload(Required(FindText(reply, "gamedata_data")), record)) throw BadReply();
        userdata.savepwd = Required(FindText(reply, "gamedata_pwd"));
        userdata.savever = version;
        return Success(reply);
    };
    const Reader byCode = Strict({{-2, ErrorCode::NoNetwork, "您的网络不稳定,与服务器断开连接 1003"}}, unpack);
    const auto read = [this, byCode](const Document& reply) -> std::optional<Answer> {
        if (CodeOf(reply) != -1) return byCode(reply);
        userdata.savepwd = Required(FindText(reply, "gamedata_pwd"));
        return Success(nullptr);
    };
    const Form fields{{"secret", userdata.secret}, {"mname", userdata.username}, {"pwd", userdata.savepwd}};
    Send(*this, {OnGameServer(ServerConfig::loaddataurl), 15, fields}, read, std::move(callback));
}

}  // namespace tessaline::VorlanFW
