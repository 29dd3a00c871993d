#include <fmt/core.h>

#include "server/Request.h"
#include "server/ServerConfig.h"

namespace tessaline::VorlanFW {
namespace {

constexpr const char* kNoBoard = "获取排行榜数据失败";

/// Names one board, of which there may be many pages.
struct Board {
    int kind;
    std::string country;
    std::string continent;

    std::string Key() const { return fmt::format("{}cn{}ct{}", kind, country, continent); }
    std::string HistoryKey() const { return Key() + "hist"; }
    std::string CacheKey(int start, int count) const {
        return fmt::format("{}s{}c{}cn{}ct{}", kind, start, count, country, continent);
    }

    /// `refusal` is the message for a reply that cannot be read.
    Request Ask(std::string endpoint, const Network::UserData& user, const Form& more, const char* refusal) const {
        const Form common{{"nickname", user.nickname}, {"scode", user.scode},   {"sid", user.uid}, {"pmtype", kind},
                          {"country", country},        {"continent", continent}};
        return {.endpoint = std::move(endpoint),
                .retries = 5,
                .fields = Joined(common, more),
                .noNetwork = kUnstable,
                .unreadable = refusal};
    }
};

/// Code -1 fails as an unreadable reply does.
void SendStrict(Network& network, const Request& request, Network::Callback callback) {
    Send(network, request, Strict({{-1, ErrorCode::Fail, request.unreadable}}), std::move(callback));
}

PMData* Find(std::map<std::string, PMData>& boards, const std::string& key) {
    const auto found = boards.find(key);
    return found == boards.end() ? nullptr : &found->second;
}

}  // namespace

void Network::UploadPM(int pmtype, std::int64_t ceng, std::int64_t endtime, Callback callback) {
    UploadPM(pmtype, ceng, endtime, "", "", std::move(callback));
}

void Network::UploadPM(int pmtype, std::int64_t ceng, std::int64_t endtime, const std::string& ext1,
                       Callback callback) {
    UploadPM(pmtype, ceng, endtime, ext1, "", std::move(callback));
}

void Network::UploadPM(int pmtype, std::int64_t ceng, std::int64_t endtime, const std::string& ext1,
                       const std::string& ext2, Callback callback, int pmlimit) {
    const Board board{pmtype, userdata.country, userdata.continent};
    const Form score{
        {"ceng", ceng},   {"ext1", ext1},      {"ext2", ext2}, {"icon", userdata.icon}, {"iconk", userdata.iconk},
        {"end", endtime}, {"pmlimit", pmlimit}};
    SendStrict(*this, board.Ask(OnGameServer(ServerConfig::uploadpm), userdata, score, "上传排行榜数据失败"),
               std::move(callback));
}

void Network::GetPM(int pmtype, const std::string& country, const std::string& continent, Callback callback,
                    bool needsum, int count, int start) {
    const Board board{pmtype, country, continent};
    const Form page{{"needsum", needsum}, {"count", count}, {"start", start}};
    SendStrict(*this, board.Ask(OnGameServer(ServerConfig::getpm), userdata, page, kNoBoard), std::move(callback));
}

void Network::GetMatch(int pmtype, int ceng, const std::string& country, const std::string& continent,
                       Callback callback, int count) {
    const Board board{pmtype, country, continent};
    const Form near{{"ceng", ceng}, {"count", count}};
    SendStrict(*this, board.Ask(OnGameServer(ServerConfig::getmatch), userdata, near, "获取匹配对手数据失败"),
               std::move(callback));
}

void Network::GetPMHist(int pmtype, std::int64_t endtime, const std::string& country, const std::string& continent,
                        Callback callback, int count, int start) {
    const Board board{pmtype, country, continent};
    const auto read = [this, board](const Document& reply) {
        if (CodeOf(reply) == -1) ClearTempRankDataHist(board.kind, board.country, board.continent);
        if (CodeOf(reply) == 1) SaveTempRankData(board.HistoryKey(), reply);
        return Strict({{-1, ErrorCode::Fail, kNoBoard}})(reply);
    };
    const Form page{{"end", endtime}, {"count", count}, {"start", start}};
    Send(*this, board.Ask(OnGameServer(ServerConfig::getpmhist), userdata, page, kNoBoard), read, std::move(callback));
}

void Network::GetPMCache(int refreshTime, int pmtype, const std::string& country, const std::string& continent,
                         Callback callback, bool needsum, int count, int start) {
    const Board board{pmtype, country, continent};
    const std::string cacheKey = board.CacheKey(start, count);
    const auto answer = [this, board, callback = std::move(callback)](bool ok, const Document& page) {
        if (ok) SaveTempRankData(board.Key(), page);
        if (callback) callback(ok, ok ? page : error_msg(ErrorCode::NoNetwork, kUnstable));
    };

    const Document cached = GetCacheData(cacheKey);
    const bool answered = !cached.is_null();
    if (answered) {
        answer(true, cached);
        const auto fetched = pmCacheTime.find(cacheKey);
        if (fetched != pmCacheTime.end() && std::abs(GetCurTime() - fetched->second) < refreshTime) return;
    }
    const auto renew = [=, this](bool ok, const Document& page) {
        if (ok) {
            pmCacheTime[cacheKey] = GetCurTime();
            SaveCache(cacheKey, page);
        }
        if (!answered) answer(ok, page);
    };
    GetPM(pmtype, board.country, board.continent, renew, needsum, count, start);
}

void Network::SaveTempRankData(const std::string& key, const Document& ret) {
    tempRankData[key].Merge(ret);
}

PMData* Network::GetTempRankData(int pmType, const std::string& country, const std::string& continent) {
    return Find(tempRankData, Board{pmType, country, continent}.Key());
}

PMData* Network::GetTempRankDataHist(int pmType, const std::string& country, const std::string& continent) {
    return Find(tempRankData, Board{pmType, country, continent}.HistoryKey());
}

bool Network::ClearTempRankData(int pmType, const std::string& country, const std::string& continent, int start,
                                int count) {
    const Board board{pmType, country, continent};
    ClearCache(board.CacheKey(start, count));
    return tempRankData.erase(board.Key()) > 0;
}

bool Network::ClearTempRankDataHist(int pmType, const std::string& country, const std::string& continent, int, int) {
    return tempRankData.erase(Board{pmType, country, continent}.HistoryKey()) > 0;
}

}  // namespace tessaline::VorlanFW
