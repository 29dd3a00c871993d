#pragma once

#include <array>
#include <string_view>

#include "standin/backend/Call.h"

// What answers each address; Backend.cpp holds the addresses. Besides code 1, the codes are those noted here.
namespace tessaline::standin::backend {

inline constexpr std::array<std::string_view, 4> kServerCodes = {"s1", "s2", "s3", "s4"};

/// When the tables, levels and messages were last changed. Raise it with them, or clients keep their cached copies.
inline constexpr std::int64_t kPublished = 1'700'000'000;

// Accounts.cpp
Json Register(const Call& call);  ///< -1: no name or no password. -2: the name is taken.
Json LogIn(const Call& call);     ///< -1: unknown name or wrong password.
Json ListServers(const Call& call);
Json EnterServer(const Call& call);  ///< -4: no such account.
Json SetNickname(const Call& call);  ///< -1: taken on this server. -2: the account has never entered it.

// CloudSaves.cpp
Json StoreSave(const Call& call);  ///< -2 with "ver" "1": another login is ahead; with "2": a later save came first.
Json LoadSave(const Call& call);   ///< -1: no save yet. -2: wrong secret.

// Leaderboards.cpp
Json UploadScore(const Call& call);      ///< -1: no player id.
Json GetCurrentBoard(const Call& call);  ///< -1: the board is empty.
Json GetPastBoard(const Call& call);     ///< -1: the board is empty.
Json FindOpponents(const Call& call);    ///< -1: nobody else is on the board.

// Levels.cpp
Json GetLevelConfig(const Call& call);
Json GetLevelWindow(const Call& call);  ///< -1: no level in the window.
Json GetTable(const Call& call);        ///< -1: unknown, or the caller's copy is current.
Json GetLevelData(const Call& call);    ///< -1: unknown, or the caller's copy is current.
Json StoreLevel(const Call& call);      ///< -1: no id.
Json LoadLevel(const Call& call);       ///< -1: unknown id.

// Messages.cpp
Json ListMail(const Call& call);        ///< -1: nothing newer.
Json ListNotices(const Call& call);     ///< -1: nothing newer.
Json ListEvents(const Call& call);      ///< -1: nothing newer.
Json RedeemGiftCode(const Call& call);  ///< -2: this player has used it. -4: unknown code, or no player yet.

// Services.cpp
Json AnswerHandshake(const Call& call);
Json GetTime(const Call& call);
Json ListVersions(const Call& call);
Json AddOrder(const Call& call);  ///< -1: the order number has been used.
Json Acknowledge(const Call& call);

}  // namespace tessaline::standin::backend
