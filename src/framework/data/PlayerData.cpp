/*
 * Ties each member of the player model to the name it is stored under, and mends the values after
 * a load. The names are the format of existing saves: under a new name, a field would read as
 * missing from them.
 */
#include "framework/data/PlayerData.h"

#include <algorithm>

namespace tessaline {

void PlayerData::Describe(Fields& fields) {
    DescribeWith(fields, Password);
}

template <class PasswordField>
void PlayerData::DescribeWith(Fields& fields, PasswordField& password) {
    fields("uid", uid);
    fields("adid", adid);
    fields("UserName", UserName);
    fields.Secret("Password", password);
    fields("NickName", NickName);
    fields("setUpTime", setUpTime);
    fields("isFirstLogin", isFirstLogin);
    fields("isFirstLoading", isFirstLoading);
    fields("curLanguage", curLanguage);
    fields("day_end", day_end);
    fields("day_end_last", day_end_last);
    fields("week_end", week_end);
    fields("week_end_last", week_end_last);
    fields("musicVolum", musicVolum);
    fields("soundVolum", soundVolum);
    fields("isVip", isVip);
    fields("isAppReviewed", isAppReviewed);
    fields("isVibrate", isVibrate);
    fields("ver", ver);
    fields("version", version);
    fields("IsFirstOpenSelectMode", IsFirstOpenSelectMode);
    fields("NoAdsTipsOpend", NoAdsTipsOpend);
    fields("IsFirstStartGame", IsFirstStartGame);
    fields("passNum", passNum);
    fields("RateReset", RateReset);
    fields("IsPlayGame", IsPlayGame);
    fields("is_revive", is_revive);
    fields("is_record", is_record);
    fields("life_score", life_score);
    fields("Bureauscore", Bureauscore);
    fields("maxScore", maxScore);
    fields("item_Score", item_Score);
    fields("probTrashNum", probTrashNum);
    fields("probBombNum", probBombNum);
    fields("Itemlv", Itemlv);
    fields("ready_itemlv", ready_itemlv);
}

// The template's body is only in this file, so each password type that others use must be
// instantiated here, or linking fails.
template void PlayerData::DescribeWith(Fields&, Secret&);
template void PlayerData::DescribeWith(Fields&, std::string&);

void PlayerData::MendScores() {
    for (int* count : {&life_score, &Bureauscore, &maxScore, &item_Score, &probTrashNum, &probBombNum})
        *count = std::max(*count, 0);
    // Negative values must be gone by now. With life_score -5, Bureauscore 120 and maxScore 80,
    // the loop makes life_score 0, and these lines raise both totals to 120.
    life_score = std::max(life_score, Bureauscore);
    maxScore = std::max(maxScore, Bureauscore);
}

void PlayerData::MendFreshFlags(std::span<const std::string_view> fresh) {
    // A board that is unset, empty or all zeros is no progress.
    const bool holdsBoard = Itemlv && std::ranges::any_of(*Itemlv, [](int level) { return level != 0; });
    const bool holdsProgress = holdsBoard || Bureauscore > 0 || life_score > 0 || maxScore > 0 || IsPlayGame;
    // Only a flag that came from the new model is changed; a true that was read from a file stays.
    if (holdsProgress && std::ranges::count(fresh, "IsFirstStartGame")) IsFirstStartGame = false;
}

}  // namespace tessaline
