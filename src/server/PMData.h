#pragma once

#include <optional>
#include <vector>

#include "transport/RankRow.h"

namespace tessaline {

class Fields;

namespace VorlanFW {
/// The kinds of leaderboard, sent as "pmtype".
enum class PMType { Pass = 1, PowerValue = 2, Jingji = 10001, GroupMatch = 20000, PartWeek = 30001, PartMonth = 40001 };
}  // namespace VorlanFW

/// One row of a game server's leaderboard.
struct PMRank : RankRow {
    PMRank() = default;
    explicit PMRank(const Document& row) { SetData(row); }

    /// An absent row changes nothing.
    void SetData(const Document& row);
    void Describe(Fields& fields);
};

/// A leaderboard held in memory, put together from the pages that have been read.
struct PMData {
    /// Best first. None until a page brings rows.
    std::optional<std::vector<PMRank>> rankList;
    PMRank myRank;
    std::int64_t sum = 0;

    /// Updates the players that are held already, adds the others, and ranks them all. No row is ever removed.
    void Merge(const Document& page);
    /// Ranks the rows again after `myRank` has been changed.
    void ReSort();
    void Describe(Fields& fields);
};

}  // namespace tessaline
