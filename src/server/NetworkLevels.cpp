#include "engine/platform/Application.h"
#include "server/Config.h"
#include "server/Request.h"

namespace tessaline::VorlanFW {
namespace {

/// The levels just before a window are kept with it.
constexpr std::int64_t kLevelsBehind = 2;

/// What the server is told of the held levels, so that it can leave out those that have not changed.
struct Summary {
    int laststart = 9999999;
    int lastend = -1;
    int updtime = -1;
};

std::string CacheKeyOf(const std::string& mode) {
    return mode + "levelDataV1";
}

std::optional<int> NumberOf(const Document& row) {
    return FindInt(row, "levelnum");
}

/// Drops the rows outside the window, but never the last one left.
Summary Narrow(Document& rows, std::int64_t start, std::int64_t limit) {
    Summary summary;
    Document kept = Document::array();
    for (const Document& row : rows) {
        const auto number = NumberOf(row);
        if (!number || *number + kLevelsBehind < start || *number - start >= limit) continue;
        summary.laststart = std::min(summary.laststart, *number);
        summary.lastend = std::max(summary.lastend, *number);
        summary.updtime = std::max(summary.updtime, FindInt(row, "updtime").value_or(-1));
        kept.push_back(row);
    }
    if (kept.empty()) kept.push_back(rows.front());
    rows = std::move(kept);
    return summary;
}

void Merge(Document& rows, const Document& news) {
    for (const Document& row : news) {
        const auto isSame = [number = NumberOf(row)](const Document& held) { return NumberOf(held) == number; };
        const auto held = std::find_if(rows.begin(), rows.end(), isSame);
        (held == rows.end() ? rows.emplace_back() : *held) = row;
    }
}

Form PackageFields() {
    return {{"pkg", Application::Identifier()}, {"pkgver", Application::Version()}, {"pid", PlatformNumber()}};
}

/// The two hosts differ in what they call the package.
Request CachedTable(const Network& network, std::string endpoint, const char* packageKey, const std::string& code) {
    return {.endpoint = std::move(endpoint),
            .retries = 99,
            .fields = {{"macode", network.userdata.username},
                       {packageKey, Application::Identifier()},
                       {"code", code},
                       {"ver", Application::Version()},
                       {"pid", PlatformNumber()},
                       {"pkgver", Application::Version()},
                       {"updtime", network.GetCacheTime(code)}},
            .cacheKey = code};
}

}  // namespace

void Network::GetLevelConfig(Callback callback) {
    Send(*this, {.endpoint = Config::getlevelconfig(), .retries = 13, .noNetwork = kDisconnected}, Strict({}),
         std::move(callback));
}

void Network::GetLevelConfig(const std::string& mode, std::int64_t startNum, std::int64_t limit, std::int64_t group,
                             Callback callback) {
    if (!dicLevelData.contains(mode))
        if (Document cached = GetCacheData(CacheKeyOf(mode)); !cached.is_null()) dicLevelData[mode] = std::move(cached);
    Summary summary;
    if (Document* held = HeldLevels(mode)) summary = Narrow(held->at("list"), startNum, limit);

    const auto take = [this, mode](const Document& reply) {
        const Document& rows = RequiredList(reply, "list");
        if (!std::all_of(rows.begin(), rows.end(), NumberOf)) throw BadReply();
        if (Document* held = HeldLevels(mode)) {
            Merge(held->at("list"), rows);
        } else {
            dicLevelData[mode] = reply;
        }
        SaveCache(CacheKeyOf(mode), dicLevelData[mode]);
        return Success(dicLevelData[mode]);
    };
    const auto read = [this, mode, take](Document reply) -> std::optional<Answer> {
        if (CodeOf(reply) != -1) return Strict({}, take)(reply);
        reply["info"] = "无数据";
        const Document* held = HeldLevels(mode);
        return Success(held ? *held : reply);
    };
    const Form fields = Joined(PackageFields(), {{"scode", userdata.scode},
                                                 {"userid", userdata.uid},
                                                 {"mode", mode},
                                                 {"start", startNum},
                                                 {"limit", limit},
                                                 {"lastend", summary.lastend},
                                                 {"laststart", summary.laststart},
                                                 {"updtime", summary.updtime},
                                                 {"group", group}});
    Send(*this, {.endpoint = Config::getlevel(), .retries = 5, .fields = fields, .noNetwork = kUnstable}, read,
         std::move(callback));
}

/// None for a list without rows.
Document* Network::HeldLevels(const std::string& mode) {
    const auto held = dicLevelData.find(mode);
    if (held == dicLevelData.end()) return nullptr;
    const Document& rows = MemberOf(held->second, "list");
    return rows.is_array() && !rows.empty() ? &held->second : nullptr;
}

Document Network::GetLevelByNum(const std::string& mode, std::int64_t num) const {
    if (const auto held = dicLevelData.find(mode); held != dicLevelData.end())
        for (const Document& row : MemberOf(held->second, "list"))
            if (NumberOf(row) == num) return row;
    return nullptr;
}

void Network::GetExcel(const std::string& code, Callback callback) {
    const auto read = [](const Document& reply) {
        if (reply.is_null()) throw BadReply();
        return Success(reply);
    };
    Send(*this, CachedTable(*this, Config::gameexcelurl(), "apkname", code), read, std::move(callback));
}

void Network::GetLevelData(const std::string& code, int cacheTime, Callback callback) {
    if (!IsLevelDataFresh(cacheTime)) {
        lastGetLevelTime = lastGetLevelCacheTime = 0;
    } else if (const Document cached = GetCacheData(code); !cached.is_null()) {
        if (callback) callback(true, cached);
        return;
    }
    const auto read = [this, code](const Document& reply) {
        if (CodeOf(reply) == 1) {
            lastGetLevelCacheTime = GetCacheTime(code);
            lastGetLevelTime = GetCurTime();
        }
        return ExplainingEmpty("msg", "没有数据")(reply);
    };
    Send(*this, CachedTable(*this, Config::gamelevelurl(), "app", code), read, std::move(callback));
}

bool Network::IsLevelDataFresh(int cacheTime) const {
    const auto ageAt = [this](std::int64_t time) { return std::abs(lastGetLevelCacheTime - time); };
    return lastGetLevelCacheTime > 0 && std::abs(ageAt(lastGetLevelTime) - ageAt(GetCurTime())) < cacheTime;
}

void Network::SaveLevel(const std::string& levelid, const std::string& leveldata, const Form& otherData,
                        Callback callback) {
    Send(*this,
         {.endpoint = Config::savelevel(),
          .retries = 5,
          .fields = Joined(Joined(PackageFields(), {{"id", levelid}}), otherData),
          .body = {{"ldata", leveldata}},
          .noNetwork = kUnstable},
         ExplainingEmpty("msg", "更新失败"), std::move(callback));
}

void Network::LoadLevel(const std::string& levelid, Callback callback) {
    const Form fields = Joined(PackageFields(), {{"id", levelid}});
    Send(*this, {.endpoint = Config::loadlevel(), .retries = 5, .fields = fields, .noNetwork = kUnstable}, Success,
         std::move(callback));
}

}  // namespace tessaline::VorlanFW
