/*
 * Starts a Backend on a local port for a test, sends it signed HTTP requests and checks its
 * replies, its stored data and how it stops. Query signs the values, Post sends them, and Ask
 * checks the signature on the reply before parsing its JSON; small wrappers over Ask stand for
 * single endpoints. The backend takes its time from the fixture's clock, so a test can move time
 * without a restart. Its data sits in a folder that outlives Restart. Calls build on each other:
 * an account must be registered before Enter, and Enter yields the secret that Save and Load need.
 */
#include "standin/backend/Backend.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <zip.h>

#include <fstream>
#include <future>
#include <latch>
#include <nlohmann/json.hpp>
#include <optional>

#include "standin/backend/Crypto.h"

namespace tessaline::standin {
namespace {

namespace fs = std::filesystem;
using Fields = WebRequest::Fields;
using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string kSite = "live.vorlan.localhost";
const std::string kSdkHost = "sdk.vorlan.localhost";
const std::string kSdkKey = "tessaline-sdk-stand-in";
const std::string kServerKey = "tessaline-stand-in-21";
// Text that breaks careless handling at several layers: a quote that ends an SQL string, the
// separator between a reply and its signature, characters that URL-decoding alters, JSON quotes,
// non-ASCII letters and a trailing backslash. Ask cuts a reply at the first separator, so a copy
// of it left bare inside the JSON would fail the signature check.
const std::string kHostile = "'); DROP TABLE roles;-- |&&| %41+ \"昵称\" \\";

class BackendThreads : public testing::Test {
protected:
    // mkdtemp overwrites the X's in place, hence the local, writable string. The backend gets a
    // subfolder that is not created here; the tests on disk use and on an unusable database rely
    // on its absence at the start.
    BackendThreads() {
        std::string pattern = testing::TempDir() + "tessaline-backend-XXXXXX";
        root = mkdtemp(pattern.data());
        options.folder = root / "stand-in";
        Restart();
    }

    ~BackendThreads() override {
        // The backend must stop before its folder goes, since its database lies there.
        backend.reset();
        fs::remove_all(root);
    }

    // emplace destroys the old backend before building the new one, so two never share the folder.
    // The port may differ afterwards, which is why the helpers ask for it on each request.
    void Restart() { backend.emplace(options); }

    // Encoding is off because the target already carries percent escapes from Query. The Host
    // header, not the address, selects the service. A client per call lets several threads use
    // this at once.
    httplib::Result Post(const std::string& host, const std::string& target, const Fields& body = {}) {
        httplib::Client client("127.0.0.1", backend->Port());
        client.set_url_encode(false);
        return client.Post(target, {{"Host", host}}, httplib::Params(body.begin(), body.end()));
    }

    httplib::Result Get(const std::string& path, const std::string& range = "") {
        httplib::Headers headers{{"Host", kSite}};
        if (!range.empty()) headers.emplace("Range", range);
        return httplib::Client("127.0.0.1", backend->Port()).Get(path, headers);
    }

    // Signs the values alone, without their names, followed by the key. With no fields the values
    // are just "5", giving "&time=%35&sign=" and the MD5 of "5" plus the key. A time set by the
    // caller is kept, as emplace does not overwrite.
    static std::string Query(Fields fields, const std::string& key = kServerKey) {
        fields.emplace("time", "5");
        std::string query, values;
        for (const auto& [name, value] : fields) {
            values += value;
            // Save data counts towards the signature but travels in the body, so it is left out of
            // the query.
            if (name == "gamedata_data") continue;
            query += '&' + name + '=';
            // Escapes every byte, so no character in a value can be taken for query syntax: 'a' is
            // 0x61 and becomes %61. The unsigned type keeps the shift within 0 to 15 for bytes
            // above 127.
            for (unsigned char c : value) (query += '%') += {"0123456789abcdef"[c >> 4], "0123456789abcdef"[c & 15]};
        }
        return query + "&sign=" + backend::Md5(values + key);
    }

    /// The checked reply to a signed request, or {"status": N} for an HTTP error.
    Json Ask(const std::string& label, const std::string& endpoint, const Fields& fields, const Fields& body = {}) {
        const auto result = Post(label.empty() ? kSite : label + '.' + kSite, endpoint + Query(fields), body);
        // Status 0 means that no reply came at all, which keeps it apart from an HTTP error.
        if (!result || result->status != 200) return {{"status", result ? result->status : 0}};
        const std::string text = result->body.substr(0, result->body.find("|&&|"));
        // The reply is signed over its text, the request's time and the key. The "5" is the time
        // Query adds, so callers of Ask must not pass a time of their own.
        EXPECT_EQ(result->body, text + "|&&|" + backend::Md5(text + "5" + kServerKey));
        EXPECT_EQ(text.find_first_of("%+"), std::string::npos) << "URL-decoding would change the reply";
        return Json::parse(text);
    }

    Json Account(const std::string& act, const std::string& name, const std::string& password) {
        return Ask("member", "/user.html?act=" + act, {{"mname", name}, {"pass", password}});
    }

    Json Enter(const std::string& name, const std::string& server = "s2") {
        return Ask(server, "/server.html?act=login&sip=127.0.0.1", {{"mname", name}});
    }

    // The data is passed twice: among the fields so that it is signed, and in the body so that it
    // is sent. The password is the one a previous Load returned.
    Json Save(const std::string& secret, int version, const std::string& data, const std::string& password = "") {
        return Ask("s2", "/data.html?act=save4",
                   {{"mname", "ann"},
                    {"secret", secret},
                    {"gamedata_savever", std::to_string(version)},
                    {"gamedata_pwd", password},
                    {"gamedata_data", data}},
                   {{"gamedata_data", data}});
    }

    Json Load(const std::string& secret, const std::string& server = "s2") {
        return Ask(server, "/data.html?act=load3", {{"mname", "ann"}, {"secret", secret}});
    }

    Json Rename(const std::string& name, const std::string& nickname, const std::string& server = "s2") {
        return Ask(server, "/nickname.html?act=setnickname", {{"uname", name}, {"nickname", nickname}});
    }

    Json Board(const std::string& act, Fields fields, const std::string& server = "s2") {
        // Indexing creates an empty value where the caller gave none and leaves a given one alone.
        // The insert below likewise skips names already present, so the caller's sid, start, count
        // and end win over these defaults.
        for (const char* name : {"nickname", "country", "continent", "icon", "iconk", "ext1", "ext2"}) fields[name];
        fields.insert(
            {{"pmtype", "1"}, {"sid", "ann"}, {"start", "0"}, {"count", "100"}, {"end", "9223372036854775807"}});
        return Ask(server, "/zl.html?act=" + act, fields);
    }

    Json Redeem(const std::string& player, const std::string& code) {
        return Ask("api", "/api/wupt_card.php?act=use3", {{"userid", player}, {"code", code}, {"cid", "77"}});
    }

    Json Order(const std::string& user, const std::string& number) {
        // The order is one string split by "||", where position gives the meaning: the user is
        // third and the order number seventh.
        return Ask("", "/order.html?act=add", {{"ext", "2||s2||" + user + "||0||c||1.0.0||" + number + "||||0||"}});
    }

    // Atomic because the backend reads it through the clock on its own threads while a test
    // changes it.
    std::atomic<std::int64_t> now = 1'709'200'000;  // Thursday, 29 February 2024.
    fs::path root;
    Backend::Options options{.sdkKey = kSdkKey, .serverKey = kServerKey, .clock = [this] { return now.load(); }};
    // Declared last, so it would be destroyed before the clock it reads; optional, so that a test
    // can stop it early.
    std::optional<Backend> backend;
};

// A reply without a list gives no values, but a row that lacks the field throws and fails the
// test.
std::vector<Json> Column(const Json& reply, const char* name) {
    std::vector<Json> values;
    for (const Json& row : reply.value("list", Json::array())) values.push_back(row.at(name));
    return values;
}

// The signatures are literals rather than results of Query, so a mistake shared by the helper and
// the backend would show here. The day and the month both end 51,200 seconds after the clock's
// time, as 29 February is the month's last day; the week ends at the start of Monday, 4 March, all
// in UTC.
TEST_F(BackendThreads, SignsMatchValuesWorkedOutWithMd5sum) {
    const auto result = Post(
        kSdkHost, "/api/cfgdate.php?&pkg=com.and.tessaline&time=5&uid=a+b%26c&sign=7beab49fe5d490cc1801312c98381728");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, R"({"code":1,"dend":1709251200,"mend":1709251200,"systime":1709200000,"wend":1709510400})"
                            "|&&|4c6af8ae4809c858c01dd2d4bfc8131c");
}

TEST_F(BackendThreads, WeekEndsOnTheNextMondayEvenAtItsFirstSecond) {
    // One second before Monday the week ends a second later. At Monday's first second the end has
    // moved on by 604,800 seconds, to 1,710,115,200.
    for (auto [time, end] : {std::pair{1'709'510'399, 1'709'510'400}, {1'709'510'400, 1'710'115'200}}) {
        now = time;
        EXPECT_EQ(Ask("api", "/api/date.php?", {})["wend"], end);
    }
}

TEST_F(BackendThreads, RefusesWhatIsWronglySignedAddressedOrFilledIn) {
    const std::string api = "api." + kSite, date = "/api/date.php?", versions = "/api/kvap.php?act=verlist";
    // The first case shows that letter case and a port in the host do not matter. A missing
    // signature, the wrong key for the endpoint or an added value gives 403; note that gameinit
    // wants the server key even on the SDK host. A properly signed request to an unknown place
    // gives 404, and a number that is missing, malformed or too big for 64 bits gives 400.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"API." + kSite + ":80", date + Query({}), 200},
        {api, date + "&time=5", 403},
        {api, date + Query({}, kSdkKey), 403},
        {api, date + "&added=1" + Query({}), 403},
        {kSdkHost, "/api/cfgdate.php?" + Query({}), 403},
        {kSdkHost, "/api/gameinit.php?act=init" + Query({}, kSdkKey), 403},
        {"member." + kSite, date + Query({}), 404},
        {"api.other.localhost", date + Query({}), 404},
        {"s5." + kSite, "/server.html?act=login" + Query({{"mname", "ann"}}), 404},
        {api, "/api/kvap.php?act=other" + Query({}), 404},
        {api, versions + Query({}), 400},
        {api, versions + Query({{"level", "1x"}}), 400},
        {api, versions + Query({{"level", "99999999999999999999"}}), 400},
    };
    for (const auto& [host, target, status] : cases) {
        const auto result = Post(host, target);
        ASSERT_TRUE(result) << host << target;
        EXPECT_EQ(result->status, status) << host << target;
    }
    // The signature fits the value "signed" while the body carries another, so the check must
    // cover what was really sent.
    const std::string save = "/data.html?act=save4" + Query({{"gamedata_data", "signed"}});
    EXPECT_EQ(Post("s1." + kSite, save, {{"gamedata_data", "swapped"}})->status, 403);
}

TEST_F(BackendThreads, ALaunchLeavesTheDiskAlone) {
    std::promise<WebRequest> report;
    options.handshake = {.code = -1};
    options.observer = [&](const WebRequest& request) {
        // Only the log request may fulfil the promise: gameinit reaches the observer too, and a
        // second set_value would throw.
        if (request.query.contains("log")) report.set_value(request);
    };
    Restart();
    EXPECT_THAT(Post(kSdkHost, "/api/gameinit.php?act=init" + Query({}))->body, HasSubstr(R"("code":-1)"));
    ASSERT_EQ(Ask("api", "/api/kvap.php?act=log", {{"log", kHostile}})["code"], 1);
    // Waits until the observer has run on the backend's side, then shows that the value arrived
    // decoded byte for byte.
    EXPECT_EQ(report.get_future().get().query.at("log"), kHostile);
    EXPECT_FALSE(fs::exists(options.folder));
}

TEST_F(BackendThreads, PasswordsAreCheckedAndNeverStored) {
    EXPECT_EQ(Account("reg", "ann", "")["code"], -1);
    EXPECT_EQ(Enter("ann")["code"], -4);
    EXPECT_EQ(Account("reg", "ann", "open sesame")["code"], 1);
    EXPECT_EQ(Account("reg", "ann", "taken over")["code"], -2);
    EXPECT_EQ(Account("login", "ann", "taken over")["code"], -1);
    EXPECT_EQ(Account("login", "' OR 1 = 1 --", "open sesame")["code"], -1);
    // An account that has not entered a server is sent to s1; after entering, the last server
    // entered is given, as the restart test shows.
    EXPECT_EQ(Account("login", "ann", "open sesame")["scode"], "s1");

    std::stringstream stored;
    stored << std::ifstream(options.folder / "backend.db").rdbuf();
    // Finding "ann" proves that the file read is the one holding the account, without which the
    // missing password would prove nothing.
    EXPECT_THAT(stored.str(), testing::AllOf(HasSubstr("ann"), Not(HasSubstr("open sesame"))));
}

// An empty nickname may be shared, and a player may set the same name again. Code -1 means taken,
// -2 that the player has no role on that server yet. Bob can be Rose on s3 because names are
// compared within one server.
TEST_F(BackendThreads, NicknamesAreUniqueOnEachServer) {
    for (const char* name : {"ann", "bob"}) {
        Account("reg", name, "pw");
        Enter(name);
        EXPECT_EQ(Rename(name, "")["code"], 1);
    }
    EXPECT_EQ(Rename("ann", "Rose")["code"], 1);
    EXPECT_EQ(Rename("ann", "Rose")["code"], 1);
    EXPECT_EQ(Rename("bob", "Rose")["code"], -1);
    EXPECT_EQ(Rename("bob", "Rose", "s3")["code"], -2);
    Enter("bob", "s3");
    EXPECT_EQ(Rename("bob", "Rose", "s3")["code"], 1);
}

// A save is accepted only from the latest login, and must not go back to an older version. Sending
// version 2 again with the same data succeeds, so a sender that missed the reply can repeat it,
// while version 1 is refused along with the stored version.
TEST_F(BackendThreads, NoSaveReplacesOneItsSenderHasNotSeen) {
    const Json otherLoginIsAhead{{"code", -2}, {"ver", "1"}};
    Account("reg", "ann", "pw");
    const std::string phone = Enter("ann")["secret"];
    EXPECT_EQ(Load(phone)["code"], -1);
    EXPECT_EQ(Save(phone, 2, "second")["code"], 1);
    EXPECT_EQ(Save(phone, 2, "second")["code"], 1);
    EXPECT_EQ(Save(phone, 1, "first"), (Json{{"code", -2}, {"ver", "2"}}));

    // Entering again replaces the secret, which shuts the first login out. The new login must also
    // load before it saves, because Load hands over the gamedata_pwd that Save has to return.
    const std::string tablet = Enter("ann")["secret"];
    EXPECT_EQ(Save(phone, 3, "shut out"), otherLoginIsAhead);
    for (const std::string& secret : {phone, std::string()}) EXPECT_EQ(Load(secret), (Json{{"code", -2}}));
    EXPECT_EQ(Load(tablet, "s1")["code"], -2);
    EXPECT_EQ(Save(tablet, 3, "never loaded"), otherLoginIsAhead);

    Json loaded = Load(tablet);
    EXPECT_EQ(loaded["gamedata_data"], "second");
    // Even with the right password, version 2 with other data is refused, since version 2 is
    // already stored; version 3 is then accepted.
    EXPECT_EQ(Save(tablet, 2, "stale", loaded["gamedata_pwd"]), otherLoginIsAhead);
    EXPECT_EQ(Save(tablet, 3, "third", loaded["gamedata_pwd"])["code"], 1);
}

TEST_F(BackendThreads, EverythingSurvivesARestartUnchanged) {
    // The tail holds characters that form decoding could change, and the size tests a save far
    // larger than the other values.
    const std::string large = std::string(100'000, 'A') + "+/==";
    Account("reg", "ann", kHostile);
    Enter("ann", "s3");
    Json role = Enter("ann");
    Rename("ann", kHostile);
    Save(role["secret"], 1, large);
    Board("uploadpm2", {{"ceng", "7"}, {"ext1", kHostile}});
    Ask("api", "/api/level.php?act=savelevel", {{"id", kHostile}, {"author", kHostile}}, {{"ldata", kHostile}});
    EXPECT_EQ(Redeem("s21", "WELCOME")["cid"], 77);
    EXPECT_EQ(Order("ann", "1001")["code"], 1);

    Restart();
    EXPECT_EQ(Account("login", "ann", kHostile)["scode"], "s2");
    Json again = Enter("ann");
    EXPECT_EQ(again["uid"], role["uid"]);
    EXPECT_EQ(again["nickname"], kHostile);
    EXPECT_EQ(Load(again["secret"])["gamedata_data"], large);
    EXPECT_THAT(Column(Board("getpm2", {}), "pm_ext1"), ElementsAre(kHostile));
    // Fields beyond the id and the level data come back under extras, without the time and
    // signature sent along with them.
    EXPECT_EQ(Ask("api", "/api/level.php?act=loadlevel", {{"id", kHostile}}),
              (Json{{"code", 1}, {"id", kHostile}, {"ldata", kHostile}, {"extras", {{"author", kHostile}}}}));
    // A code works once per player: s21 has used it before the restart, s22 has not. An order
    // number, by contrast, is spent for everyone, so bob cannot reuse ann's 1001.
    EXPECT_EQ(Redeem("s21", "WELCOME")["code"], -2);
    EXPECT_EQ(Redeem("s22", "WELCOME")["code"], 1);
    EXPECT_EQ(Redeem("s22", kHostile)["code"], -4);
    EXPECT_EQ(Order("bob", "1001")["code"], -1);
    EXPECT_EQ(Order("bob", "1002")["code"], 1);
}

// Ann's later 5 does not replace her 20, and her 1 belongs to another period. The ranking is thus
// bob 30, ann 20, cat last.
TEST_F(BackendThreads, BoardsRankBestScoresByPeriodAndPlace) {
    const std::string soon = std::to_string(now + 10);
    Board("uploadpm2", {{"sid", "ann"}, {"ceng", "20"}, {"country", "US"}});
    Board("uploadpm2", {{"sid", "ann"}, {"ceng", "5"}, {"country", "US"}});
    Board("uploadpm2", {{"sid", "ann"}, {"ceng", "1"}, {"country", "US"}, {"end", soon}});
    Board("uploadpm2", {{"sid", "bob"}, {"ceng", "30"}, {"end", soon}});
    // The lowest 64-bit score makes its distance from 20 overflow, and the nickname is not valid
    // UTF-8, yet the reply must still parse as JSON.
    Board("uploadpm2", {{"sid", "cat"}, {"ceng", "-9223372036854775808"}, {"nickname", "\xff"}});

    // Start plus count would overflow here, but the page simply runs to the end. The sum counts
    // the whole board rather than the page, data describes the asking player, and the far end time
    // is cut to 2,147,483,647.
    Json page = Board("getpm2", {{"start", "2"}, {"count", "9223372036854775807"}, {"needsum", "1"}});
    EXPECT_THAT(Column(page, "pm_sid"), ElementsAre("cat"));
    EXPECT_EQ(page["sum"], 3);
    EXPECT_EQ(page["data"]["pm_ceng"], 20);
    EXPECT_EQ(page["data"]["pm_paiming"], 2);
    EXPECT_EQ(page["data"]["pm_end"], 2147483647);
    EXPECT_THAT(Column(Board("getpm2", {{"start", "-4"}, {"count", "1"}}), "pm_sid"), ElementsAre("bob"));
    EXPECT_THAT(Column(Board("getpm2", {{"country", "US"}}), "pm_paiming"), ElementsAre(1));
    EXPECT_THAT(Column(Board("getmatch", {{"ceng", "20"}}), "pm_sid"), ElementsAre("bob", "cat"));
    EXPECT_EQ(Board("getpm2", {}, "s1")["code"], -1);

    // One second past the short period's end, its scores leave the current board, taking bob with
    // them, and remain in the history for that end time.
    now += 11;
    EXPECT_THAT(Column(Board("getpm2", {}), "pm_sid"), ElementsAre("ann", "cat"));
    EXPECT_THAT(Column(Board("getpmhist2", {{"end", soon}}), "pm_ceng"), ElementsAre(30, 1));
}

TEST_F(BackendThreads, LevelWindowsStayWithinThePublishedLevels) {
    const auto window = [&](const char* start, const char* limit) {
        const Fields fields{{"mode", "normal"}, {"start", start}, {"limit", limit}};
        return Column(Ask("api", "/api/level.php?act=getlevel", fields), "levelnum");
    };
    EXPECT_THAT(window("10", "2"), ElementsAre(10, 11));
    // Level 50 is the last, so a huge limit stops there without overflowing; a negative limit
    // gives an empty list.
    EXPECT_THAT(window("49", "9223372036854775807"), ElementsAre(49, 50));
    EXPECT_THAT(window("1", "-9223372036854775808"), ElementsAre());
}

TEST_F(BackendThreads, AnUnusableDatabaseIsAnErrorUntilItIsMended) {
    const Json failure{{"status", 500}};
    // A plain file takes the folder's place, so the database cannot be opened. The temporary
    // stream closes at the end of the statement.
    std::ofstream(options.folder) << "a file where the folder should be";
    EXPECT_EQ(Account("reg", "ann", "pw"), failure);

    fs::remove(options.folder);
    fs::create_directory(options.folder);
    std::ofstream(options.folder / "backend.db") << std::string(4096, 'x');
    EXPECT_EQ(Account("login", "ann", "pw"), failure);
    EXPECT_EQ(Load("secret"), failure);
    // The date needs no database, so it still answers. Once the broken file is gone, registering
    // works without a Restart, so a failed opening must not be remembered.
    EXPECT_EQ(Ask("api", "/api/date.php?", {})["code"], 1);

    fs::remove(options.folder / "backend.db");
    EXPECT_EQ(Account("reg", "ann", "pw")["code"], 1);
}

TEST_F(BackendThreads, RangesAreClampedToTheFile) {
    const std::string path = "/files/sample.bin";
    const std::string whole = Get(path)->body;
    ASSERT_EQ(whole.size(), 16777216U);
    const auto head = httplib::Client("127.0.0.1", backend->Port()).Head(path, {{"Host", kSite}});
    EXPECT_EQ(head->get_header_value("Content-Length"), "16777216");

    // The last byte is at 16,777,215, so an end beyond it is pulled back: from 16,700,000 that
    // leaves 77,216 bytes. "-16" asks for the last 16 bytes, not for a range from zero.
    const std::tuple<std::string, std::string, std::size_t, std::size_t> cases[] = {
        {"16700000-16777216", "16700000-16777215", 16700000, 77216},
        {"16777215-9223372036854775807", "16777215-16777215", 16777215, 1},
        {"16777000-", "16777000-16777215", 16777000, 216},
        {"0-0", "0-0", 0, 1},
        {"-16", "16777200-16777215", 16777200, 16},
    };
    for (const auto& [asked, given, offset, count] : cases) {
        const auto result = Get(path, "bytes=" + asked);
        ASSERT_TRUE(result) << asked;
        EXPECT_EQ(result->status, 206) << asked;
        EXPECT_EQ(result->get_header_value("Content-Range"), "bytes " + given + "/16777216");
        // Compared as a bool so that a failure does not print binary data.
        EXPECT_TRUE(result->body == whole.substr(offset, count)) << asked;
    }
    for (std::string range : {"16777216-16777216", "9-3", "-0", "-", "99999999999999999999-", "x"})
        EXPECT_EQ(Get(path, "bytes=" + range)->status, 416) << range;
    for (const char* missing : {"/files/../backend.db", "/uploadfiles/com.and.tessaline/other", "/garden"})
        EXPECT_EQ(Get(missing)->status, 404) << missing;
}

TEST_F(BackendThreads, ListedBundlesAreArchivesThatNeverChange) {
    const auto table = [&](const std::string& cached) {
        return Ask("member", "/servers.html?act=gameexcel", {{"code", "updatetest"}, {"updtime", cached}});
    };
    Json updates = table("0");
    // Handing back the updtime just received means nothing newer exists, which is code -1.
    EXPECT_EQ(table(updates["updtime"].dump())["code"], -1);
    ASSERT_EQ(updates["data"].size(), 2U);
    for (const Json& update : updates["data"]) {
        const std::string bytes = Get("/uploadfiles/com.and.tessaline/" + update["abname"].get<std::string>())->body;
        // The zero leaves the buffer with the string, which must therefore outlive the archive; it
        // does, being declared first.
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
        const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(source, ZIP_CHECKCONS, nullptr),
                                                               zip_discard);
        ASSERT_TRUE(archive);
        zip_stat_t entry;
        ASSERT_EQ(zip_stat_index(archive.get(), 2, 0, &entry), 0);
        EXPECT_THAT(entry.name, testing::MatchesRegex("assets/tiles/[a-z]+\\.svg"));
        // The test clock stands in 2024, so an entry stamped with the real time of packing would
        // be later and would make the bundle differ from run to run.
        EXPECT_LT(entry.mtime, now) << "stamped with the time of packing";
    }
}

TEST_F(BackendThreads, AnswersManyCallersAtOnce) {
    // As at the game's start-up, but with more callers than the backend has workers.
    constexpr int kCallers = 12;
    std::latch start(kCallers);
    std::vector<std::future<std::string>> outcomes;
    for (int i = 0; i < kCallers; ++i) {
        // Each caller needs its own thread. Run lazily instead, the first would wait at the latch
        // for others that had not started.
        outcomes.push_back(std::async(std::launch::async, [&, i]() -> std::string {
            const std::string name = "player" + std::to_string(i);
            start.arrive_and_wait();
            if (i % 3 == 0) {
                const auto bundle = Get(i % 2 ? "/uploadfiles/p/garden" : "/uploadfiles/p/harbour");
                return bundle ? bundle->body.substr(0, 2) : "no reply";
            }
            if (i % 3 == 1) return Board("uploadpm2", {{"sid", name}, {"ceng", std::to_string(i)}})["code"].dump();
            Account("reg", name, "pw");
            return Account("login", name, "pw")["code"].dump();
        }));
    }
    for (int i = 0; i < kCallers; ++i) EXPECT_EQ(outcomes[i].get(), i % 3 ? "1" : "PK") << "caller " << i;
    // Callers 1, 4, 7 and 10 uploaded a score under different names, so four must be on the board.
    EXPECT_EQ(Board("getpm2", {{"needsum", "1"}})["sum"], kCallers / 3);
    for (int i = 2; i < kCallers; i += 3) EXPECT_EQ(Account("login", "player" + std::to_string(i), "pw")["code"], 1);
}

TEST_F(BackendThreads, StopsInTheMiddleOfABurst) {
    constexpr int kCallers = 8;
    // Read once, because the callers go on connecting after reset has emptied the optional.
    const int port = backend->Port();
    std::latch answered(kCallers);
    // Each caller registers one account after another until it is turned away.
    std::vector<std::future<std::string>> outcomes;
    for (int i = 0; i < kCallers; ++i) {
        outcomes.push_back(std::async(std::launch::async, [&, i]() -> std::string {
            for (int round = 0; round < 10'000; ++round) {
                httplib::Client client("127.0.0.1", port);
                client.set_url_encode(false);
                const Fields fields{{"mname", std::to_string(i) + '.' + std::to_string(round)}, {"pass", "pw"}};
                const auto result =
                    client.Post("/user.html?act=reg" + Query(fields), {{"Host", "member." + kSite}}, httplib::Params());
                // Counts down even if the first request failed, so the wait below cannot hang.
                if (round == 0) answered.count_down();
                if (!result) return round ? "turned away" : "never answered";
                if (result->status != 200) return "HTTP " + std::to_string(result->status);
            }
            return "never turned away";
        }));
    }
    // By now each caller has finished one request and is busy with more, so the stop falls among
    // them. A request then either succeeds or gets no reply; an HTTP error would fail the test.
    answered.wait();
    backend.reset();
    for (int i = 0; i < kCallers; ++i) EXPECT_EQ(outcomes[i].get(), "turned away") << "caller " << i;
}

TEST_F(BackendThreads, StopsAtOnceWhateverIsGoingOn) {
    for (int i = 0; i < 50; ++i) Restart();

    // At this rate the 16,777,216 bytes would take over four and a half hours, so a stop that
    // waited for the download would be plain to see.
    options.downloadBytesPerSecond = 1000;
    Restart();
    const sockaddr_in address{AF_INET, htons(static_cast<in_port_t>(backend->Port())), {htonl(INADDR_LOOPBACK)}};
    const int stalled = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(stalled, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Sends a request line without the blank line that ends the headers, leaving the backend
    // waiting for the rest.
    ASSERT_EQ(send(stalled, "GET / HTTP/1.1\r\n", 16, 0), 16);

    httplib::Client client("127.0.0.1", backend->Port());
    const auto download = client.Get("/files/sample.bin", {{"Host", kSite}}, [&](const char*, std::size_t) {
        // Stops the backend from inside the download, once the first bytes have arrived. Returning
        // true keeps the client reading, so the error comes from the closed connection and not
        // from a cancelled download.
        backend.reset();
        return true;
    });
    EXPECT_EQ(download.error(), httplib::Error::Read);
    char byte = 0;
    EXPECT_LE(recv(stalled, &byte, 1, 0), 0) << "the half request was left to time out, and then answered";
    close(stalled);
}

}  // namespace
}  // namespace tessaline::standin
