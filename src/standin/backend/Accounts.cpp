/*
 * Answers requests about accounts, logins, the server list and nicknames from the database.
 * Register makes an account and LogIn checks its password; both name the server to go to.
 * EnterServer then creates or renews the role on a server, and SetNickname needs that role to
 * exist. Backend answers one request at a time, so no other request comes between a lookup and the
 * write after it.
 */
#include "standin/backend/Crypto.h"
#include "standin/backend/Endpoints.h"

namespace tessaline::standin::backend {
namespace {

// Drops the first character, so a code "s2" would give "2"; an empty code throws
// std::out_of_range.
std::string ServerId(std::string_view code) {
    return std::string(code.substr(1));
}

/// Everyone comes from loopback, so everyone lives in the same place.
Json Welcome(std::string_view server) {
    return Success({{"t", RandomToken()},
                    {"sid", ServerId(server)},
                    {"scode", server},
                    {"country", "US"},
                    {"continent", "NA"},
                    {"qq", "help@vorlan.localhost"}});
}

Json FindAccount(const Call& call) {
    return call.database.Row("SELECT salt, hash FROM accounts WHERE name = ?", {call.Text("mname")});
}

}  // namespace

Json Register(const Call& call) {
    const std::string& name = call.Text("mname");
    const std::string& password = call.Text("pass");
    if (name.empty() || password.empty()) return Refusal(-1);

    const std::string salt = RandomToken();
    // The insert itself detects a name that is taken: it is ignored, and the answer is -2.
    const bool added = call.database.Write("INSERT OR IGNORE INTO accounts VALUES (?, ?, ?)",
                                           {name, salt, HashPassword(password, salt)});
    return added ? Welcome(kServerCodes.front()) : Refusal(-2);
}

Json LogIn(const Call& call) {
    const Json account = FindAccount(call);
    if (account.is_null()) return Refusal(-1);
    const std::string hash = HashPassword(call.Text("pass"), account.at("salt").get<std::string>());
    if (!SameSecret(hash, account.at("hash").get<std::string>())) return Refusal(-1);

    // The highest login_order marks the role that was entered last, on whichever server. An
    // account without a role is sent to the first server.
    const Json latest =
        call.database.Row("SELECT server FROM roles WHERE account = ? ORDER BY login_order DESC", {call.Text("mname")});
    return latest.is_null() ? Welcome(kServerCodes.front()) : Welcome(latest.at("server").get<std::string>());
}

Json ListServers(const Call&) {
    Json list = Json::array();
    for (std::string_view code : kServerCodes)
        list.push_back(
            {{"id", ServerId(code)}, {"code", code}, {"name", "Server " + ServerId(code)}, {"ip", "127.0.0.1"}});
    return Success({{"list", list}});
}

// The first entry adds a role; later ones set only secret and login_order, so uid, nickname and
// save_password stay. If the highest login_order on any server is 7, this login gets 8.
Json EnterServer(const Call& call) {
    if (FindAccount(call).is_null()) return Refusal(-4);

    // Every login gets a new secret, which is what shuts out the device that logged in before.
    Json role = call.database.Row(R"(
        INSERT INTO roles (server, account, secret, save_password, login_order)
        VALUES (?, ?, ?, ?, (SELECT ifnull(max(login_order), 0) + 1 FROM roles))
        ON CONFLICT (server, account) DO UPDATE SET secret = excluded.secret, login_order = excluded.login_order
        RETURNING uid, secret, nickname)",
                                  {call.server, call.Text("mname"), RandomToken(), RandomToken()});
    if (role.at("nickname").is_null()) role.erase("nickname");
    return Success(std::move(role));
}

Json SetNickname(const Call& call) {
    const Json role =
        call.database.Row("SELECT uid FROM roles WHERE server = ? AND account = ?", {call.server, call.Text("uname")});
    if (role.is_null()) return Refusal(-2);

    // An empty nickname is kept as none, so that any number of players can have it.
    const bool set = call.database.Write("UPDATE OR IGNORE roles SET nickname = nullif(?, '') WHERE uid = ?",
                                         {call.Text("nickname"), role.at("uid").get<std::int64_t>()});
    // An update that was ignored because the nickname is taken is answered with -1.
    return set ? Success({{"nickname", call.Text("nickname")}}) : Refusal(-1);
}

}  // namespace tessaline::standin::backend
