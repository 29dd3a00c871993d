#pragma once

#include <optional>
#include <string>
#include <vector>

#include "transport/RankRow.h"
#include "transport/ServerClock.h"

namespace tessaline::VorlanSDK {

enum class HttpResult { Success = 1, Fail = 2 };

/// The kinds of leaderboard, sent as "pmtype".
enum class PMType {
    Pass = 1,
    PowerValue = 2,
    Jingji = 10001,
    GroupMatch = 20000,
    PartWeek = 30001,
    PartMonth = 40001,
    GongHuiMatch = 50001
};

/// What a web service answers: `status` says whether the server did, and `code` what it said.
struct DataResult {
    HttpResult status = HttpResult::Success;
    std::string msg;
    int code = 1;

    bool operator==(const DataResult&) const = default;
};

struct DateResult : DataResult, ServerClock {};

struct PMRank : RankRow {
    explicit PMRank(const Document& token) { SetData(token); }

    /// A token without members changes nothing.
    void SetData(const Document& token);
};

/// One page of a leaderboard.
struct PMData : DataResult {
    explicit PMData(const Document& token);

    /// Ranks the rows again after `myRank` has been changed. Does nothing unless there are both.
    void ReSort();

    std::optional<std::vector<PMRank>> list;
    std::optional<PMRank> myRank;
    std::int64_t sum = 0;
};

}  // namespace tessaline::VorlanSDK
