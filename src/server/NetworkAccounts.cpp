/*
 * Sends the account requests and stores what their replies bring. Each method builds a form and
 * hands Send a reader, which updates the client and returns Success, or throws BadReply for a
 * reply that lacks a required text. The steps feed each other: Login or Register stores the name
 * and token, GetServerList sends that name, and Login_Server picks from the list and brings the
 * secret and uid for the later calls.
 */
#include <re2/re2.h>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "server/Config.h"
#include "server/Request.h"
#include "server/ServerConfig.h"
#include "server/VrlFWSettings.h"

namespace tessaline::VorlanFW {
namespace {

constexpr int kLoginRetries = 99;

/// What the member host is told in every account request.
Form MemberFields(const std::string& uname) {
    return {{"macode", uname}, {"apkname", Application::Identifier()}, {"sdk", kSdkNumber},
            {"sub", "123"},    {"ver", Application::Version()},        {"gamecode", "marrowind"}};
}

Form Credentials(const std::string& uname, const std::string& pwd) {
    // The account name goes out three times, as "macode", "mname" and "openid".
    return Joined(MemberFields(uname), {{"mname", uname}, {"pass", pwd}, {"token", ""}, {"openid", uname}});
}

/// Stores `user` with what a login and a registration both bring, or throws BadReply and stores nothing.
void Welcome(Network& network, Network::UserData user, const std::string& uname, const std::string& pwd,
             const Document& reply) {
    user.username = uname;
    user.pwd = pwd;
    user.country = Required(FindText(reply, "country"));
    user.continent = Required(FindText(reply, "continent"));
    // The last read that can throw. The token and the user record therefore change together or not
    // at all.
    network.token = Required(FindText(reply, "t"));
    network.userdata = std::move(user);
}

/// The code becomes part of a host name, and anything more could send the player's secret to another host.
bool IsHostLabel(const std::string& code) {
    // Accepts 1 to 63 characters, with hyphens only inside: "s2" passes, while "-s2", "s2.x" and
    // an empty code fail.
    return RE2::FullMatch(code, "[[:alnum:]]([[:alnum:]-]{0,61}[[:alnum:]])?");
}

}  // namespace

void Network::Login(const std::string& uname, const std::string& pwd, Callback callback) {
    if (pwd.empty()) return Log::Info("密码不能为空");
    // Name and password are captured as copies, because the reply arrives in a later frame, when
    // the caller's strings may be gone.
    const auto read = [=, this](const Document& reply) {
        // An unknown account is passed on as true with nothing stored, so that the caller can go
        // on to Register.
        if (CodeOf(reply) == -1) return Success(reply);
        // Working on a copy keeps the fields that a login does not bring, and leaves the held
        // record whole if a required text is missing.
        UserData user = userdata;
        user.sid = Required(FindText(reply, "sid"));
        user.scode = Required(FindText(reply, "scode"));
        user.kf = FindText(reply, "qq").value_or(user.kf);
        Welcome(*this, user, uname, pwd, reply);
        return Success(reply);
    };
    const Form fields = Joined(Credentials(uname, pwd), {{"lver", md5(VrlFWSettings::Instance().LoginCheck)}});
    Send(*this, {Config::loginurl(), kLoginRetries, fields}, read, std::move(callback));
}

void Network::Register(const std::string& uname, const std::string& pwd, Callback callback) {
    const auto read = [=, this](const Document& reply) {
        // Both refusals still reach the callback as true, so the caller has to look at the code.
        // An accepted registration sets no `sid` or `scode`; those keep their earlier values.
        switch (CodeOf(reply)) {
            case -2: Log::Info("帐号已存在"); break;
            case -1: Log::Info("数据错误，注册失败"); break;
            default: Welcome(*this, userdata, uname, pwd, reply);
        }
        return Success(reply);
    };
    Send(*this, {Config::regurl(), kLoginRetries, Credentials(uname, pwd)}, read, std::move(callback));
}

void Network::GetServerList(Callback callback) {
    const auto read = [this](const Document& reply) {
        if (reply.is_null()) throw BadReply();
        // A missing "list" leaves null, which Login_Server reports as Empty. An empty array is not
        // null and gets past that check.
        server_list = MemberOf(reply, "list").is_null() ? Document() : RequiredList(reply, "list");
        return Success(reply);
    };
    const Form fields =
        Joined(MemberFields(userdata.username), {{"pid", PlatformNumber()}, {"pkgver", Application::Version()}});
    Send(*this, {Config::serlisturl(), kLoginRetries, fields}, read, std::move(callback));
}

void Network::Login_Server(std::string scode, Callback callback) {
    // Holding the callback by reference is fine only because every refusal comes before the
    // callback is moved into Send.
    const auto refuse = [&callback](int errorCode, std::string_view message) {
        if (callback) callback(false, error_msg(errorCode, message));
    };
    if (scode.empty()) scode = userdata.scode;
    if (IsHostLabel(scode)) {
        std::string url = Config::serverUrl();
        // Puts the code in place of the first "s1", which the configured address must contain:
        // without it, find gives npos and replace throws std::out_of_range.
        ServerConfig::cur_serverurl = url.replace(url.find("s1"), 2, scode);
    }
    if (server_list.is_null()) return refuse(ErrorCode::Empty, "");
    if (!IsHostLabel(scode)) {
        Log::Error("\"" + scode + "\" is not a server code");
        return refuse(ErrorCode::Fail, "区服代码无效");
    }
    try {
        // Must come before the request is built, since OnGameServer adds the `paramsip` that is
        // set here. It also runs outside a reader, so BadReply is turned into an answer on the
        // spot.
        ChooseServer(scode);
    } catch (const BadReply&) {
        return refuse(ErrorCode::Fail, kUnreadable);
    }

    const auto enter = [this, scode](const Document& reply) {
        // Both required texts are read before anything is assigned, so a reply without one of them
        // changes nothing.
        const std::string uid = Required(FindText(reply, "uid"));
        userdata.secret = Required(FindText(reply, "secret"));
        userdata.scode = scode;
        // Server "s2" and number "17" give "s217".
        userdata.uid = scode + uid;
        userdata.nickname = FindText(reply, "nickname").value_or(userdata.nickname);
        return Success(reply);
    };
    const Reader byCode = Strict({{-1, ErrorCode::Busy, "主服务器繁忙"},
                                  {-2, ErrorCode::Fail, "新角色注册错误"},
                                  {-3, ErrorCode::Ban, "该服帐号遭封禁"},
                                  {-4, ErrorCode::NotExist, "用户主帐号不存在"}},
                                 enter);
    const auto read = [byCode](const Document& reply) {
        if (reply.is_null()) Log::Info("ret为空");
        return byCode(reply);
    };
    const Form fields{{"mname", userdata.username}, {"apkname", Application::Identifier()}, {"openid", "adid"}};
    Send(*this, {OnGameServer(ServerConfig::serloginurl), kLoginRetries, fields}, read, std::move(callback));
}

/// A code that is not listed leaves the previous server's address and id in place.
void Network::ChooseServer(const std::string& scode) {
    for (const Document& entry : server_list) {
        // The first match wins. An entry without a code throws if it stands before the match, and
        // goes unnoticed after it.
        if (Required(FindText(entry, "code")) != scode) continue;
        // Held aside until the id has been read too, so a damaged entry cannot leave one server's
        // address with another's id.
        const std::string ip = Required(FindText(entry, "ip"));
        userdata.sid = Required(FindText(entry, "id"));
        userdata.serip = ip;
        userdata.paramsip = "&sip=" + EscapeValue(ip);
        return;
    }
}

void Network::SetNickname(const std::string& nickname, Callback callback) {
    // The name is stored only once the server has accepted it; a refusal keeps the old one.
    const auto rename = [this, nickname](const Document& reply) {
        userdata.nickname = nickname;
        return Success(reply);
    };
    Send(*this, {OnGameServer(ServerConfig::setnickname), 15, {{"nickname", nickname}, {"uname", userdata.username}}},
         Strict({{-1, ErrorCode::Exists, "昵称已存在"}, {-2, ErrorCode::NotExist, "角色不存在"}}, rename),
         std::move(callback));
}

void Network::GetServerTime(Callback callback) {
    const auto read = [this](Document reply) {
        // The clock has to be set first, because the next line moves the reply away.
        ApplyServerTime(*this, reply);
        return Success(std::move(reply));
    };
    const Form fields{{"sid", userdata.sid}, {"uid", userdata.uid}};
    Send(*this, {.endpoint = Config::getdate(), .retries = 15, .fields = fields, .noNetwork = kDisconnected}, read,
         std::move(callback));
}

}  // namespace tessaline::VorlanFW
