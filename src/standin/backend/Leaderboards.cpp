/*
 * Stores scores and answers the board queries. The table holds one row per server, kind, period
 * end and player, which UploadScore inserts or merges into. The queries all go through ReadBoard,
 * which filters and ranks in SQL; Page then cuts out the requested part, while FindOpponents
 * reorders the rows by closeness of score.
 */
#include <algorithm>
#include <limits>

#include "standin/backend/Endpoints.h"

namespace tessaline::standin::backend {
namespace {

// As an upper bound it excludes nothing, so even a period stored with the largest end counts as
// current.
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

/// Each player's best row among the periods that end within the bounds, ranked; of equal scores the earlier wins.
/// Clients read "pm_end" into 32 bits, and an endless period would not fit.
Json ReadBoard(const Call& call, std::int64_t earliestEnd, std::int64_t latestEnd) {
    // SQLite takes the plain columns of a group with a single max() aggregate from the row that
    // holds the maximum, so time and nickname belong to the best score. Adding another aggregate
    // could break that. Filters apply before grouping, so ranks count only the players who match,
    // and the player id settles equal scores with equal times.
    return call.database.Rows(
        R"(
        SELECT player AS pm_sid, max(score) AS pm_ceng, 0 AS pm_group, kind AS pm_type, time AS pm_time,
               row_number() OVER (ORDER BY max(score) DESC, time, player) AS pm_paiming,
               max(0, min(period_end, 2147483647)) AS pm_end,
               nickname AS pm_nickname, country AS pm_country, continent AS pm_continent,
               icon AS pm_icon, iconk AS pm_iconk, ext1 AS pm_ext1, ext2 AS pm_ext2
        FROM scores
        WHERE server = ?1 AND kind = ?2 AND period_end BETWEEN ?3 AND ?4
          AND ?5 IN ('', country) AND ?6 IN ('', continent)
        GROUP BY player ORDER BY pm_paiming)",
        {call.server, call.Number("pmtype"), earliestEnd, latestEnd, call.Text("country"), call.Text("continent")});
}

Json Slice(const Json& rows, std::int64_t start, std::int64_t count) {
    const std::int64_t size = std::ssize(rows);
    // Out-of-range requests shrink instead of failing: of 10 rows, start 8 and count 5 give the
    // last two, and start 20 gives an empty array. As `first` never exceeds `size`, the next clamp
    // has valid bounds.
    const std::int64_t first = std::clamp<std::int64_t>(start, 0, size);
    const std::int64_t length = std::clamp<std::int64_t>(count, 0, size - first);
    return Json::array_t(rows.begin() + first, rows.begin() + first + length);
}

Json Page(const Call& call, const Json& board) {
    if (board.empty()) return Refusal(-1);

    // A start beyond the last row still succeeds, with an empty list; only an empty board is
    // refused.
    Json page = Success({{"list", Slice(board, call.Number("start"), call.Number("count"))}});
    // Searches the whole board, so callers get their own row even when it lies outside the slice.
    // Without a row of their own, "data" is left out.
    for (const Json& row : board)
        if (row.at("pm_sid") == call.Text("sid")) page["data"] = row;
    // This field is optional, and Text would end the request with HTTP 400 if it were read without
    // the first test.
    if (call.fields.contains("needsum") && call.Text("needsum") == "1") page["sum"] = board.size();
    return page;
}

}  // namespace

// In the upsert every right-hand side sees the row as it was, so the time is judged against the
// old score even though the score is assigned first. An equal score keeps its earlier time, and
// with it its rank.
Json UploadScore(const Call& call) {
    if (call.Text("sid").empty()) return {{"code", -1}, {"msg", "The score has no player"}};

    // A lower score leaves the best one standing, but the player's details are always the latest.
    call.database.Write(R"(
        INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
        ON CONFLICT DO UPDATE SET
            score = max(score, excluded.score), time = iif(excluded.score > score, excluded.time, time),
            nickname = excluded.nickname, country = excluded.country, continent = excluded.continent,
            icon = excluded.icon, iconk = excluded.iconk, ext1 = excluded.ext1, ext2 = excluded.ext2)",
                        {call.server, call.Number("pmtype"), call.Number("end"), call.Text("sid"), call.Number("ceng"),
                         call.now, call.Text("nickname"), call.Text("country"), call.Text("continent"),
                         call.Text("icon"), call.Text("iconk"), call.Text("ext1"), call.Text("ext2")});
    return Success();
}

Json GetCurrentBoard(const Call& call) {
    // Both bounds are inclusive, so a period ending this very second is still current.
    return Page(call, ReadBoard(call, call.now, kNever));
}

Json GetPastBoard(const Call& call) {
    // Equal bounds select exactly one period.
    return Page(call, ReadBoard(call, call.Number("end"), call.Number("end")));
}

Json FindOpponents(const Call& call) {
    auto rows = ReadBoard(call, call.now, kNever).get<Json::array_t>();
    std::erase_if(rows, [&](const Json& row) { return row.at("pm_sid") == call.Text("sid"); });
    if (rows.empty()) return Refusal(-1);

    const auto score = static_cast<double>(call.Number("ceng"));  // A difference of two scores can overflow 64 bits.
    // Rows arrive in rank order and the sort is stable, so of two equally close the better ranked
    // comes first: for a score of 100, a board of 130, 110, 90 and 50 becomes 110, 90, 130, 50.
    std::ranges::stable_sort(rows, {},
                             [&](const Json& row) { return std::abs(row.at("pm_ceng").get<double>() - score); });
    return Success({{"list", Slice(rows, 0, call.Number("count"))}});
}

}  // namespace tessaline::standin::backend
