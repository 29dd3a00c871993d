#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/FieldFallback.h"
#include "framework/data/Secret.h"

namespace tessaline {

/// The player model: all that outlasts a run. The save file and the cloud save hold it whole, under these names.
struct PlayerData {
    std::string uid;
    std::string adid;
    std::string UserName;
    Secret Password;
    std::string NickName;
    std::int64_t setUpTime = 0;  ///< Server time of the account's first login.
    bool isFirstLogin = true;
    bool isFirstLoading = true;  ///< The first launch, which shows no app-open ad.
    int curLanguage = 1;         ///< A DomainAbbreviation.
    std::int64_t day_end = 0;
    std::int64_t day_end_last = 0;
    std::int64_t week_end = 0;
    std::int64_t week_end_last = 0;
    float musicVolum = 1;
    float soundVolum = 1;
    bool isVip = false;  ///< Has bought no-ads.
    bool isAppReviewed = false;
    bool isVibrate = true;
    std::string ver = "0";
    std::string version = "1.0.1";
    bool IsFirstOpenSelectMode = true;
    bool NoAdsTipsOpend = false;
    bool IsFirstStartGame = true;  ///< The tutorial is still to come.
    int passNum = 1;               ///< The number of the next level-passed event.
    bool RateReset = false;        ///< The rating prompt has been offered since the board screen started.
    bool IsPlayGame = false;       ///< A round has ended at least once.
    bool is_revive = false;
    bool is_record = false;  ///< The new-best effect has been shown in this round.
    int life_score = 0;
    int Bureauscore = 0;  ///< The score of this round.
    int maxScore = 0;
    int item_Score = 0;  ///< Points towards the next prop reward.
    int probTrashNum = 0;
    int probBombNum = 0;
    std::optional<std::vector<int>> Itemlv;        ///< The board's levels, column by column; 0 is a free cell.
    std::optional<std::vector<int>> ready_itemlv;  ///< The levels in the ready area.

    /// The round in play: a board, the pieces in hand and their score only make sense together.
    static inline const std::vector<FieldGroup> together = {{"Itemlv", "ready_itemlv", "Bureauscore"}};

    void Describe(Fields& fields);
    /// The same list, with `password` (a Secret, or a text for its sealed form) in the place of Password.
    template <class PasswordField>
    void DescribeWith(Fields& fields, PasswordField& password);
    /// What only damage makes: counts and scores below zero become 0, and the lifetime and the best score rise to
    /// the round's.
    void MendScores();
    /// What a flag that could not be read, and so came from a new model (`fresh` names them), makes of a record that
    /// holds progress: the tutorial would replace its board.
    void MendFreshFlags(std::span<const std::string_view> fresh);
    bool operator==(const PlayerData&) const = default;
};

}  // namespace tessaline
