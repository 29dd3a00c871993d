#include <chrono>
#include <ranges>
#include <vector>

#include "standin/backend/Endpoints.h"

namespace tessaline::standin::backend {
namespace {

std::int64_t UnixTime(std::chrono::sys_seconds time) {
    return time.time_since_epoch().count();
}

/// The seventh of an order's ten values. They are not escaped, so when one of them holds the separator itself there is
/// no telling which is the number, and the whole text has to do.
std::string OrderNumber(const std::string& order) {
    std::vector<std::string> values;
    for (auto value : std::views::split(order, std::string_view("||"))) values.emplace_back(value.begin(), value.end());
    return values.size() == 10 ? values[6] : order;
}

}  // namespace

Json AnswerHandshake(const Call& call) {
    const Backend::Handshake& answer = call.options.handshake;
    return {{"code", answer.code},
            {"update", answer.update ? 1 : 0},
            {"storeid", answer.storeId},
            {"level", answer.updateLevel},
            {"otpion1", answer.option1 ? 1 : 0}};
}

/// Days, weeks and months end at midnight UTC, and weeks begin on Monday.
Json GetTime(const Call& call) {
    using namespace std::chrono;
    const sys_days today = floor<days>(sys_seconds(seconds(call.now)));
    const sys_days tomorrow = today + days(1);
    const year_month_day date(today);
    return Success({{"systime", call.now},
                    {"dend", UnixTime(tomorrow)},
                    {"wend", UnixTime(tomorrow + (Monday - weekday(tomorrow)))},
                    {"mend", UnixTime(sys_days(date.year() / date.month() / last) + days(1))}});
}

/// There is one release, of update level 1; it is listed for callers below that level.
Json ListVersions(const Call& call) {
    Json list = Json::array();
    if (call.Number("level") < 1) list.push_back({{"ver", "1.1.0"}, {"level", 1}, {"info", "Two new sets of tiles"}});
    return Success({{"list", list}});
}

Json AddOrder(const Call& call) {
    const std::string& order = call.Text("ext");
    const std::string number = OrderNumber(order);
    const bool added = call.database.Write("INSERT OR IGNORE INTO orders VALUES (?, ?)", {number, order});
    return added ? Success({{"order", number}}) : Refusal(-1);
}

/// For feedback, logs and error reports: no operation reads them back, so they are not kept.
Json Acknowledge(const Call&) {
    return Success();
}

}  // namespace tessaline::standin::backend
