/*
 * Fills leaderboard rows from server pages, keeping one row for each sid. Merge reads myRank,
 * folds the listed rows into rankList and has them renumbered against myRank; ReSort repeats only
 * that last step.
 */
#include "server/PMData.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"

namespace tessaline {

void PMRank::SetData(const Document& row) {
    if (!row.is_null()) Read(row);
}

void PMRank::Describe(Fields& fields) {
    fields("sid", sid);
    fields("ceng", ceng);
    fields("pm", pm);
    fields("group", group);
    fields("icon", icon);
    fields("iconk", iconk);
    fields("nickname", nickname);
    fields("ext1", ext1);
    fields("ext2", ext2);
    fields("time", time);
    fields("pmType", pmType);
    fields("end", end);
    fields("country", country);
    fields("continuet", continuet);
}

void PMData::Merge(const Document& page) {
    myRank.SetData(MemberOf(page, "data"));
    const Document& list = MemberOf(page, "list");
    if (!list.is_array() || list.empty()) return;

    std::vector<PMRank>& rows = rankList ? *rankList : rankList.emplace();
    for (const Document& element : list) {
        PMRank row(element);
        // A held row is replaced in its place and an unknown one appended: with sids 7 and 9 held,
        // a page with 9 and 12 leaves 7, 9, 12 before the renumbering.
        const auto held = std::ranges::find(rows, row.sid, &PMRank::sid);
        (held == rows.end() ? rows.emplace_back() : *held) = std::move(row);
    }
    Renumber(rows, myRank);
}

void PMData::ReSort() {
    if (rankList) RenumberWith(*rankList, myRank);
}

void PMData::Describe(Fields& fields) {
    fields("rankList", rankList);
    fields("myRank", myRank);
    fields("sum", sum);
}

}  // namespace tessaline
