#include "standin/backend/Backend.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <mutex>

#include "standin/backend/Crypto.h"
#include "standin/backend/Endpoints.h"
#include "standin/backend/Files.h"
#include "standin/backend/LoopbackServer.h"

namespace tessaline::standin {
using namespace backend;

namespace {

enum class Host { Unknown, Api, Member, Game, Order, Sdk };

struct Route {
    Host host;
    std::string_view path;
    std::string_view act;
    Json (*answer)(const Call&);
    std::string Backend::Options::*key = &Backend::Options::serverKey;
};

constexpr auto kSdkKey = &Backend::Options::sdkKey;

constexpr Route kRoutes[] = {
    {Host::Member, "/user.html", "reg", Register},
    {Host::Member, "/user.html", "login", LogIn},
    {Host::Member, "/servers.html", "serlist2", ListServers},
    {Host::Member, "/servers.html", "gameexcel", GetTable},
    {Host::Member, "/servers.html", "huodongv3", ListEvents},

    {Host::Game, "/server.html", "login", EnterServer},
    {Host::Game, "/nickname.html", "setnickname", SetNickname},
    {Host::Game, "/data.html", "save4", StoreSave},
    {Host::Game, "/data.html", "load3", LoadSave},
    {Host::Game, "/zl.html", "uploadpm2", UploadScore},
    {Host::Game, "/zl.html", "getpm2", GetCurrentBoard},
    {Host::Game, "/zl.html", "getpmhist2", GetPastBoard},
    {Host::Game, "/zl.html", "getmatch", FindOpponents},

    {Host::Api, "/api/date.php", "", GetTime},
    {Host::Api, "/api/kvap.php", "levelconfig", GetLevelConfig},
    {Host::Api, "/api/kvap.php", "verlist", ListVersions},
    {Host::Api, "/api/kvap.php", "log", Acknowledge},
    {Host::Api, "/api/kvap.php", "uploadlog", Acknowledge},
    {Host::Api, "/api/feedback.php", "feedback", Acknowledge},
    {Host::Api, "/api/level.php", "getlevel", GetLevelWindow},
    {Host::Api, "/api/level.php", "savelevel", StoreLevel},
    {Host::Api, "/api/level.php", "loadlevel", LoadLevel},
    {Host::Api, "/api/mail.php", "check", ListMail},
    {Host::Api, "/api/mail.php", "gonggao", ListNotices},
    {Host::Api, "/api/wupt_card.php", "use3", RedeemGiftCode},

    {Host::Order, "/order.html", "add", AddOrder},

    // The SDK's host serves both clients, each under its own key.
    {Host::Sdk, "/api/gameinit.php", "init", AnswerHandshake},
    {Host::Sdk, "/api/level.php", "getpass", GetLevelData},
    {Host::Sdk, "/api/cfgdate.php", "", GetTime, kSdkKey},
    {Host::Sdk, "/api/cfgpm.php", "uploadpm3", UploadScore, kSdkKey},
    {Host::Sdk, "/api/cfgpm.php", "getpm2", GetCurrentBoard, kSdkKey},
    {Host::Sdk, "/api/cfgpm.php", "getpmhist2", GetPastBoard, kSdkKey},
    {Host::Sdk, "/api/cfgfeedback.php", "feedback", Acknowledge, kSdkKey},
};

const Route& FindRoute(Host host, std::string_view path, std::string_view act) {
    for (const Route& route : kRoutes)
        if (route.host == host && route.path == path && route.act == act) return route;
    throw HttpError(404, "No such endpoint");
}

std::string FirstLabel(const std::string& host) {
    return host.substr(0, host.find('.'));
}

/// Removes a field and returns its value, which is empty when there was none.
std::string Take(WebRequest::Fields& fields, const std::string& name) {
    auto field = fields.extract(name);
    return field ? std::move(field.mapped()) : "";
}

void CheckSign(const WebRequest::Fields& fields, const std::string& key, const std::string& sign) {
    std::string values;
    for (const auto& field : fields) values += field.second;
    if (!SameSecret(sign, Md5(values + key))) throw HttpError(403, "Wrong sign");
}

/// As dump writes it, but with each text of an object's that needs no escape copied in one piece: a cloud save is most
/// of a long reply, and the writer looks at each of its characters.
std::string Compact(const Json& reply) {
    const auto dump = [](const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); };
    if (!reply.is_object()) return dump(reply);
    static const std::string kPlain = [] {
        std::string plain;
        for (char c = ' '; c != '\x7F'; ++c)
            if (c != '"' && c != '\\') plain += c;
        return plain;
    }();
    std::string text = "{";
    for (const auto& [name, value] : reply.items()) {
        if (text.size() > 1) text += ',';
        text.append(dump(name)).append(1, ':');
        const auto* plain = value.get_ptr<const std::string*>();
        if (plain && std::strspn(plain->c_str(), kPlain.c_str()) == plain->size()) {
            text.append(1, '"').append(*plain).append(1, '"');
        } else {
            text.append(dump(value));
        }
    }
    return text + '}';
}

/// "|" could end the body early, and a reply that gets cached is URL-decoded, which would change "%" and "+". As JSON
/// escapes they read the same either way. They occur only in strings, since no reply holds a floating-point number.
std::string SignedReply(const Json& reply, const std::string& time, const std::string& key) {
    const std::string text = Compact(reply);
    std::string body;
    // In runs between the characters that change, each found by one call: a long reply is mostly a cloud save. The
    // text holds no NUL, which the writer escapes.
    for (std::size_t start = 0;;) {
        const std::size_t end = start + std::strcspn(text.c_str() + start, "|%+");
        body.append(text, start, end - start);
        if (end == text.size()) break;
        body += text[end] == '|' ? "\\u007c" : text[end] == '%' ? "\\u0025" : "\\u002b";
        start = end + 1;
    }
    return body + "|&&|" + Md5(body + time + key);
}

}  // namespace

class Backend::Hosts {
public:
    explicit Hosts(Options options)
        : options_(std::move(options)),
          database_(options_.folder / "backend.db"),
          server_([this](const WebRequest& request) { return Post(request); },
                  [this](const WebRequest& request) { return Get(request); }, options_.downloadBytesPerSecond) {}

    int Port() const { return server_.Port(); }

private:
    Host Classify(const std::string& host) const {
        const std::string site = LowerCase(options_.serverName + '.' + options_.domain);
        const std::string label = FirstLabel(host);
        if (host == "sdk.vorlan.localhost") return Host::Sdk;
        if (host == site) return Host::Order;
        if (host != label + '.' + site) return Host::Unknown;
        if (label == "api") return Host::Api;
        if (label == "member") return Host::Member;
        return std::ranges::count(kServerCodes, label) > 0 ? Host::Game : Host::Unknown;
    }

    std::string Post(const WebRequest& request) {
        const std::lock_guard lock(mutex_);
        if (options_.observer) options_.observer(request);

        WebRequest::Fields fields = request.query;
        const Route& route = FindRoute(Classify(request.host), request.path, Take(fields, "act"));
        const std::string& key = options_.*route.key;
        const std::string sign = Take(fields, "sign");
        if (route.host == Host::Game) fields.erase("sip");
        // The one field that is signed though it travels in the body.
        if (auto save = request.form.find("gamedata_data"); save != request.form.end())
            fields[save->first] = save->second;
        CheckSign(fields, key, sign);

        const std::int64_t now = options_.clock ? options_.clock() : std::time(nullptr);
        const Call call{std::move(fields), request.form, FirstLabel(request.host), now, options_, database_};
        const std::string& time = call.Text("time");
        return SignedReply(route.answer(call), time, key);
    }

    Download Get(const WebRequest& request) {
        const std::lock_guard lock(mutex_);
        if (options_.observer) options_.observer(request);

        if (Classify(request.host) == Host::Order)
            if (auto file = FindFile(request.path)) return *file;
        throw HttpError(404, "No such file");
    }

    const Options options_;
    std::mutex mutex_;  // One request is answered at a time, so no endpoint needs a transaction.
    Database database_;
    LoopbackServer server_;  // Last: its threads use all of the above.
};

Backend::Backend(Options options) : hosts_(std::make_unique<Hosts>(std::move(options))) {}

Backend::~Backend() = default;

int Backend::Port() const {
    return hosts_->Port();
}

}  // namespace tessaline::standin
