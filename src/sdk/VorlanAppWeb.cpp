/*
 * Posts leaderboard, feedback and clock requests and turns the replies into typed results for the
 * caller's callback. The public methods collect their own fields, FromPlayer adds the identity
 * from VorlanApp::userdata, and Send adds the time and the package before posting. The handlers
 * then decode the reply: BoardResult for the leaderboards, TakeServerTime for the clock, and a
 * rule of its own in Feedback. A clock reply also updates the VorlanApp statics, whose cursertime
 * UploadPM compares with its end time.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "sdk/Config.h"
#include "sdk/Http.h"
#include "sdk/VorlanApp.h"

namespace tessaline::VorlanSDK {
namespace {

// GetServerTime passes 15 instead.
constexpr int kRetries = 5;

// Stands for a failed request and also for a clock reply that raises BadReply.
const DataResult kNetworkError{HttpResult::Fail, "网络错误", -1};

// `fields` become part of the address through Form_to_Http, while `body` is posted apart from
// them; only Feedback gives one.
void Send(const std::string& endpoint, Form fields, int retries, Http::Callback handler, const Form& body = {}) {
    // Read once, so that the "time" field and the time handed to Post are the same number.
    const std::int64_t time = Http::RequestTime();
    fields.insert(fields.end(), {{"time", time}, {"pkg", Application::Identifier()}});
    Http& http = Http::instance();
    http.Post(endpoint + http.Form_to_Http(std::move(fields)), time, retries, body, std::move(handler));
}

/// `fields`, and who is asking from where.
Form FromPlayer(Form fields, const std::string& country, const std::string& continent) {
    const UserData& user = VorlanApp::userdata;
    fields.insert(fields.end(), {{"nickname", user.nickname},
                                 {"scode", ""},
                                 {"sid", user.uid},
                                 {"country", country},
                                 {"continent", continent}});
    return fields;
}

Form FromPlayer(Form fields) {
    return FromPlayer(std::move(fields), VorlanApp::userdata.country, VorlanApp::userdata.continent);
}

/// The leaderboards answer only the codes 1 and -1, and take a reply that cannot be read for the second.
std::optional<DataResult> BoardResult(bool ok, const Document& reply, std::string refusal) {
    // Code 1 gives success, a missing code gives -1 with `refusal`, and 0 gives nullopt, on which
    // the handlers skip the callback. On -1 `status` stays Success, because the server did answer.
    if (!ok) return kNetworkError;
    switch (FindInt(reply, "code").value_or(-1)) {
        case 1: return DataResult();
        case -1: return DataResult{.msg = std::move(refusal), .code = -1};
        default: return std::nullopt;
    }
}

void FetchPage(const std::string& endpoint, Form fields, VorlanApp::Answer<PMData> callback) {
    // Without a uid nothing is sent and the callback is never run.
    if (VorlanApp::userdata.uid.empty()) return;
    Send(endpoint, std::move(fields), kRetries, [callback = std::move(callback)](bool ok, const Document& reply) {
        const auto result = BoardResult(ok, reply, "排行榜没有数据");
        if (!result || !callback) return;
        PMData page(reply);
        // Only the DataResult part is replaced, so the rows, `myRank` and `sum` read from the
        // reply stay.
        static_cast<DataResult&>(page) = *result;
        callback(page);
    });
}

DateResult TakeServerTime(Document reply) {
    using App = VorlanApp;
    auto fields =
        std::tie(App::cursertime, App::day_end, App::day_end_last, App::week_end, App::week_end_last, App::month_end);
    // Works on a copy, made in the order in which ServerClock takes its members, so that a faulty
    // reply cannot leave the statics half changed.
    auto clock = std::apply([](auto... times) { return ServerClock{times...}; }, fields);
    try {
        ApplyServerTime(clock, reply);
    } catch (const BadReply&) {
        return {kNetworkError};
    }
    // `fields` is a tuple of references, so this assignment writes into the VorlanApp statics. It
    // is reached only once ApplyServerTime has returned without throwing.
    fields = std::tie(clock.cursertime, clock.day_end, clock.day_end_last, clock.week_end, clock.week_end_last,
                      clock.month_end);
    return {DataResult(), clock};
}

}  // namespace

std::int64_t VorlanApp::GetCurTime() {
    return Http::GetCurTime();
}

void VorlanApp::GetServerTime(Answer<DateResult> callback) {
    Send(Config::getdate(), {{"uid", userdata.uid}}, 15,
         [callback = std::move(callback)](bool ok, const Document& reply) {
             // The clock is taken over before the callback is looked at, so a call without a
             // callback still updates it.
             const DateResult result = ok ? TakeServerTime(reply) : DateResult{kNetworkError};
             if (callback) callback(result);
         });
}

void VorlanApp::UploadPM(int pmtype, std::int64_t ceng, Answer<DataResult> callback, std::int64_t endtime,
                         const std::string& ext1, const std::string& ext2, int pmlimit) {
    // An end time equal to cursertime still passes: at 1000, 999 is dropped and 1000 is sent. A
    // dropped score never runs the callback.
    if (userdata.uid.empty() || userdata.nickname.empty() || endtime < cursertime) return;
    const Form score{{"ceng", ceng},          {"pmtype", pmtype},        {"ext1", ext1},   {"ext2", ext2},
                     {"icon", userdata.icon}, {"iconk", userdata.iconk}, {"end", endtime}, {"pmlimit", pmlimit}};
    Send(Config::uploadpm(), FromPlayer(score), kRetries,
         [callback = std::move(callback)](bool ok, const Document& reply) {
             const auto result = BoardResult(ok, reply, FindText(reply, "msg").value_or(""));
             if (result && callback) callback(*result);
         });
}

void VorlanApp::GetPM(int pmtype, Answer<PMData> callback, const std::string& country, const std::string& continent,
                      bool needsum, int count, int start, int group) {
    const Form page{{"pmtype", pmtype}, {"needsum", needsum}, {"count", count}, {"start", start}, {"group", group}};
    FetchPage(Config::getpm(), FromPlayer(page, country, continent), std::move(callback));
}

void VorlanApp::GetPMHist(int pmtype, std::int64_t endtime, Answer<PMData> callback, const std::string& country,
                          const std::string& continent, int count, int start, int group, bool needsum) {
    const Form page{{"pmtype", pmtype}, {"end", endtime}, {"needsum", needsum},
                    {"count", count},   {"start", start}, {"group", group}};
    FetchPage(Config::getpmhist(), FromPlayer(page, country, continent), std::move(callback));
}

void VorlanApp::Feedback(const std::string& adid, const std::string& msg, Answer<DataResult> callback) {
    Feedback(adid, msg, "", "", "", std::move(callback));
}

void VorlanApp::Feedback(const std::string& adid, const std::string& msg, const std::string& mail,
                         const std::string& data1, const std::string& data2, Answer<DataResult> callback) {
    const auto handler = [callback = std::move(callback)](bool ok, const Document& reply) {
        // Code 1 gives Success with 1, code 0 gives Success with -1, and a missing code or a
        // failed request gives Fail with -1. Unlike the leaderboards, no code is passed over in
        // silence.
        const auto code = ok ? FindInt(reply, "code") : std::nullopt;
        if (callback) callback({.status = code ? HttpResult::Success : HttpResult::Fail, .code = code == 1 ? 1 : -1});
    };
    const Form letter{{"adid", adid}, {"msg", msg}, {"mail", mail}, {"ver", Application::Version()}};
    Send(Config::feedback(), FromPlayer(letter), kRetries, handler, {{"data1", data1}, {"data2", data2}});
}

}  // namespace tessaline::VorlanSDK
