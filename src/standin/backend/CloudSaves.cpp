#include "standin/backend/Crypto.h"
#include "standin/backend/Endpoints.h"

namespace tessaline::standin::backend {
namespace {

/// The caller's role with its save, whose columns are null while there is none. Null unless the secret is right.
Json FindRole(const Call& call) {
    Json role = call.database.Row(R"(
        SELECT uid, secret, save_password, version, data, written_under
        FROM roles LEFT JOIN saves USING (uid) WHERE server = ? AND account = ?)",
                                  {call.server, call.Text("mname")});
    if (role.is_null() || !SameSecret(call.Text("secret"), role.at("secret").get<std::string>())) return nullptr;
    return role;
}

Json OtherLoginIsAhead() {
    return {{"code", -2}, {"ver", "1"}};
}

Json LaterSaveCameFirst() {
    return {{"code", -2}, {"ver", "2"}};
}

}  // namespace

Json StoreSave(const Call& call) {
    const Json role = FindRole(call);
    if (role.is_null()) return OtherLoginIsAhead();

    const std::int64_t version = call.Number("gamedata_savever");
    if (role.at("written_under") == call.Text("secret")) {
        // The same version again is a resend whose reply got lost.
        if (version < role.at("version")) return LaterSaveCameFirst();
    } else if (!role.at("version").is_null()) {
        // Another login's save is replaced only by someone who has loaded it, and so knows its password and version.
        const bool loaded = SameSecret(call.Text("gamedata_pwd"), role.at("save_password").get<std::string>());
        if (!loaded || version <= role.at("version")) return OtherLoginIsAhead();
    }
    call.database.Write("REPLACE INTO saves VALUES (?, ?, ?, ?)",
                        {role.at("uid").get<std::int64_t>(), version, call.Text("gamedata_data"), call.Text("secret")});
    return Success();
}

Json LoadSave(const Call& call) {
    const Json role = FindRole(call);
    if (role.is_null()) return Refusal(-2);

    Json reply = role.at("version").is_null()
                     ? Refusal(-1)
                     : Success({{"gamedata_savever", role.at("version")}, {"gamedata_data", role.at("data")}});
    reply["gamedata_pwd"] = role.at("save_password");
    return reply;
}

}  // namespace tessaline::standin::backend
