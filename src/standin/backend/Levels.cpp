/*
 * Answers with level lists and tables computed from constants, and stores uploaded levels in the
 * database. GetTable and GetLevelData pass their data through UnlessCached, which holds it back
 * from clients that are up to date. StoreLevel saves the remaining signed fields as JSON text,
 * which LoadLevel parses back.
 */
#include "standin/backend/Endpoints.h"
#include "standin/backend/Files.h"

namespace tessaline::standin::backend {
namespace {

constexpr int kLevelCount = 50;

/// The published levels of a mode; none for an unknown one.
Json LevelsOf(std::string_view mode) {
    // Targets grow by this step: level 3 needs 150 in normal mode and 240 in hard. An unknown mode
    // gets 0, which stops the loop before its first turn and leaves an empty array.
    const int step = mode == "normal" ? 50 : mode == "hard" ? 80 : 0;
    Json levels = Json::array();
    for (int number = 1; step > 0 && number <= kLevelCount; ++number)
        levels.push_back({{"levelnum", number}, {"updtime", kPublished}, {"target", number * step}});
    return levels;
}

Json UpdateList() {
    Json list = Json::array();
    // Built from the same names that FindFile matches, so a bundle added there is listed here too.
    for (std::string_view name : BundleNames()) list.push_back({{"ver", 1}, {"abname", name}});
    return list;
}

/// Clients cache these replies, and fall back on their copy for any code but 1.
Json UnlessCached(const Call& call, const Json& data) {
    // A copy stamped exactly kPublished is already current; only an older stamp gets the data.
    if (call.Number("updtime") >= kPublished) return Refusal(-1);
    return Success({{"updtime", kPublished}, {"data", data}});
}

}  // namespace

Json GetLevelConfig(const Call&) {
    return Success({{"updtime", kPublished}, {"list", LevelsOf("normal")}});
}

Json GetLevelWindow(const Call& call) {
    // Always the whole window: the first and last level that the client holds say nothing of gaps between them.
    const std::int64_t start = call.Number("start");
    const std::int64_t limit = call.Number("limit");
    Json list = Json::array();
    for (const Json& level : LevelsOf(call.Text("mode"))) {
        const std::int64_t number = level.at("levelnum");
        // Start 11 with limit 10 selects levels 11 to 20. The limit is subtracted from the number
        // because start + limit could overflow, and testing limit > 0 first keeps the subtraction
        // in range as well.
        if (limit > 0 && number >= start && number - limit < start) list.push_back(level);
    }
    return list.empty() ? Refusal(-1) : Success({{"list", list}});
}

Json GetTable(const Call& call) {
    const std::string& code = call.Text("code");
    if (code == "updatetest") return UnlessCached(call, UpdateList());
    // Decided before "updtime" is read, so an unknown code is refused even when that field is
    // missing.
    if (code != "gameconfig") return Refusal(-1);
    return UnlessCached(call, Json::array({{{"id", 1}, {"name", "Daily bombs"}, {"value", 2}},
                                           {{"id", 2}, {"name", "Weekend bonus (+50%)"}, {"value", 150}}}));
}

Json GetLevelData(const Call& call) {
    return call.Text("code") == "leveldata" ? UnlessCached(call, LevelsOf("normal")) : Refusal(-1);
}

Json StoreLevel(const Call& call) {
    if (call.Text("id").empty()) return Refusal(-1);

    // A copy of the signed fields; those not removed below are kept without being interpreted.
    Json extras = call.fields;
    for (const char* name : {"time", "id", "pkg", "pkgver", "pid"}) extras.erase(name);
    // An existing level with this id is replaced. The error handler swaps invalid UTF-8 for a
    // replacement character, where dump would otherwise throw.
    call.database.Write(
        "REPLACE INTO levels VALUES (?, ?, ?)",
        {call.Text("id"), call.BodyText("ldata"), extras.dump(-1, ' ', false, Json::error_handler_t::replace)});
    return Success({{"id", call.Text("id")}});
}

Json LoadLevel(const Call& call) {
    Json level = call.database.Row("SELECT id, data AS ldata, extras FROM levels WHERE id = ?", {call.Text("id")});
    if (level.is_null()) return Refusal(-1);
    // Parsed so that the reply carries an object, not a string with JSON inside.
    level["extras"] = Json::parse(level.at("extras").get<std::string>());
    return Success(std::move(level));
}

}  // namespace tessaline::standin::backend
