/*
 * Gives access to this run's client and its host, supplies the settings that the signed client
 * asks for, and names the fields of its records. After the first scene the host is made and the
 * handshake sent through it.
 */
#include "server/Network.h"

#include "engine/Engine.h"
#include "server/Config.h"
#include "server/ServerConfig.h"
#include "server/VrlFW.h"
#include "server/VrlFWSettings.h"

namespace tessaline {

/// A reply that the client holds is stored as its JSON text.
template <>
struct FieldCodec<Document> {
    static void Read(Document& document, const FieldReader& reader) { document = ParseDocument(reader.Text()); }
    static void Write(const Document& document, FieldWriter writer) { writer.Put(TextOfDocument(document)); }
};

namespace VorlanFW {

Network& Network::instance() {
    return Engine::Local<Network>();
}

void Network::onAfterSceneLoad() {
    // Called only for its effect: it makes the host before the handshake needs one.
    GetVrlFW();
    instance().GameInit();
}

VrlFW& Network::GetVrlFW() {
    // The handle is static, so a Network that was merely read back from a save shares this host.
    return ClientHost::Ensure(_vrlfw, "VrlFW");
}

int Network::Timeout() const {
    return VrlFWSettings::Instance().网络模块默认超时秒数;
}

std::string Network::SigningKey() const {
    return Config::Key();
}

ClientHost& Network::Host() {
    return GetVrlFW();
}

void Network::OnDamagedCache(const std::string& cachekey) const {
    Log::Error("获取本地缓存结果异常: " + cachekey);
}

std::string Network::OnGameServer(std::string_view path) const {
    // Plain joining: since `paramsip` begins with "&", the path must already carry a query.
    // Login_Server sets both the address and `paramsip`.
    return ServerConfig::cur_serverurl + std::string(path) + userdata.paramsip;
}

// The quoted names are the keys of the stored record, so changing one cuts it off from values
// saved earlier. `gameInitCallback` is left out, as a function cannot be stored.
void Network::Describe(Fields& fields) {
    fields("Pause", Pause);
    fields("IsPauseRequest", IsPauseRequest);
    fields("userdata", userdata);
    fields("server_list", server_list);
    fields("cursertime", cursertime);
    fields("day_end", day_end);
    fields("day_end_last", day_end_last);
    fields("week_end", week_end);
    fields("week_end_last", week_end_last);
    fields("month_end", month_end);
    fields("dicLevelData", dicLevelData);
    fields("pmCacheTime", pmCacheTime);
    fields("tempRankData", tempRankData);
    fields("verlist", verlist);
    fields("needUpdate", needUpdate);
    fields("storeid", storeid);
    fields("updatelevel", updatelevel);
    fields("gameInitState", gameInitState);
    fields("lastGetLevelTime", lastGetLevelTime);
    fields("lastGetLevelCacheTime", lastGetLevelCacheTime);
    // Kept out of the save, but still found by the Secrets() call that InstallServer registers.
    fields.Withheld("token", token);
}

void Network::UserData::Describe(Fields& fields) {
    fields("sid", sid);
    fields("scode", scode);
    fields("username", username);
    fields("kf", kf);
    fields("country", country);
    fields("continent", continent);
    fields("serip", serip);
    fields("paramsip", paramsip);
    fields("nickname", nickname);
    fields("uid", uid);
    fields("savever", savever);
    fields("icon", icon);
    fields("iconk", iconk);
    fields("channel", channel);
    fields.Withheld("pwd", pwd);
    fields.Withheld("secret", secret);
    fields.Withheld("savepwd", savepwd);
}

void Network::GameInitState::Describe(Fields& fields) {
    fields("options1", options1);
    fields("needUpdate", needUpdate);
    fields("storeid", storeid);
    fields("updatelevel", updatelevel);
}

}  // namespace VorlanFW
}  // namespace tessaline
