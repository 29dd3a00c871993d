/*
 * Builds leaderboard pages from JSON replies whose parts may be missing, and renumbers their rows.
 */
#include "sdk/WebResults.h"

#include <nlohmann/json.hpp>

namespace tessaline::VorlanSDK {

void PMRank::SetData(const Document& token) {
    if (token.is_object() && !token.empty()) Read(token);
}

PMData::PMData(const Document& token) : sum(FindInteger(token, "sum").value_or(0)) {
    if (const Document& rows = MemberOf(token, "list"); rows.is_array()) {
        // An empty array still gives a list, with no rows; without an array `list` stays nullopt.
        list.emplace();
        for (const Document& row : rows) list->emplace_back(row);
    }
    if (token.contains("data")) myRank.emplace(token["data"]);
}

void PMData::ReSort() {
    if (list && myRank) RenumberWith(*list, *myRank);
}

}  // namespace tessaline::VorlanSDK
