#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "transport/Document.h"

namespace tessaline {

/// One row of a leaderboard, as both clients' servers send it.
struct RankRow {
    /// The rank of a row that came without one.
    static constexpr int kUnranked = 999999;

    /// Sets every field from the "pm_" members; one that is absent or unreadable gives the default.
    void Read(const Document& row);

    std::string sid;        ///< The player.
    std::int64_t ceng = 0;  ///< The score.
    int pm = 0;             ///< The rank, from 1.
    std::int64_t group = 0;
    std::string icon;
    std::string iconk;
    std::string nickname;
    std::string ext1;
    std::string ext2;
    int time = 0;
    int pmType = 0;
    int end = 0;
    std::string country;
    std::string continuet;
};

/// Sorts by score, highest first, and numbers the rows. `mine` takes the number of its player's row.
template <std::derived_from<RankRow> Row>
void Renumber(std::vector<Row>& rows, Row& mine) {
    std::ranges::stable_sort(rows, std::greater(), &Row::ceng);
    int rank = 0;
    for (Row& row : rows) {
        row.pm = ++rank;
        if (row.sid == mine.sid) mine.pm = rank;
    }
}

/// Puts `mine` in place of its player's row, then renumbers.
template <std::derived_from<RankRow> Row>
void RenumberWith(std::vector<Row>& rows, Row& mine) {
    std::ranges::replace(rows, mine.sid, mine, &Row::sid);
    Renumber(rows, mine);
}

}  // namespace tessaline
