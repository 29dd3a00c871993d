/*
 * Answers requests for mail, notices, events and gift codes from tables fixed at compile time. The
 * three lists go through one filter, NewerThan, and differ in their table and in the name of the
 * field that holds the caller's last id. Redeeming a code is the part with lasting state: it
 * writes a row for the player and the code through the call's database.
 */
#include <algorithm>
#include <span>

#include "standin/backend/Endpoints.h"

namespace tessaline::standin::backend {
namespace {

struct Message {
    std::int64_t id;
    std::string_view title;
    std::string_view content;
};

constexpr Message kMail[] = {
    {1, "Welcome to Tessaline", "The gift code WELCOME holds two bombs to get you started."},
    {2, "Short of room?", "The gift code MOSAIC holds three bins for tiles that fit nowhere."},
};

constexpr Message kNotices[] = {
    {1, "Four servers are open", "Each keeps its own saves, nicknames and leaderboards."},
    {2, "New tiles", "The Garden and Harbour sets are ready to download."},
};

constexpr Message kEvents[] = {
    {1, "Weekly mosaic", "Set your best score before the week ends."},
    {2, "Group match", "Meet the players whose scores are closest to yours."},
};

struct Gift {
    std::string_view code;
    std::string_view item;
    int count;
};

constexpr Gift kGifts[] = {{"WELCOME", "bomb", 2}, {"MOSAIC", "trash", 3}};

// Newness goes by id, even where the caller's field is called "lasttime". With the present tables,
// 1 yields just entry 2, and 2 leaves nothing, which is answered with refusal -1 instead of an
// empty list.
Json NewerThan(std::int64_t lastId, std::span<const Message> messages) {
    Json list = Json::array();
    for (const auto& [id, title, content] : messages)
        if (id > lastId) list.push_back({{"id", id}, {"title", title}, {"content", content}, {"time", kPublished}});
    return list.empty() ? Refusal(-1) : Success({{"list", list}});
}

}  // namespace

Json ListMail(const Call& call) {
    return NewerThan(call.Number("lasttime"), kMail);
}

Json ListNotices(const Call& call) {
    return NewerThan(call.Number("lasttime"), kNotices);
}

Json ListEvents(const Call& call) {
    return NewerThan(call.Number("last"), kEvents);
}

Json RedeemGiftCode(const Call& call) {
    // Codes are held out to the players of a server, so before a server login there is none to redeem. Saying that it
    // was used instead would tell a new player that someone else had it.
    const std::string& player = call.Text("userid");
    // The comparison is exact, so "welcome" in lower case is an unknown code.
    const Gift* gift = std::ranges::find(kGifts, call.Text("code"), &Gift::code);
    if (player.empty() || gift == std::end(kGifts)) return Refusal(-4);

    // Read before the write, so that an exception here could not leave the code marked as used.
    const std::int64_t requestId = call.Number("cid");
    if (!call.database.Write("INSERT OR IGNORE INTO used_gift_codes VALUES (?, ?)", {player, gift->code}))
        return Refusal(-2);
    return Success({{"cid", requestId}, {"item", gift->item}, {"count", gift->count}});
}

}  // namespace tessaline::standin::backend
