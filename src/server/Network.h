#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "server/ActionLog.h"
#include "server/PMData.h"
#include "transport/ServerClock.h"
#include "transport/SignedClient.h"

namespace tessaline::VorlanFW {

class VrlFW;

/// The client of the game servers. Main thread only.
///
/// An operation answers at most once, in a later frame unless it says otherwise. True means that a reply arrived, and
/// its "code" tells the outcome. False comes with a failure document, whose "errorcode" is NoNetwork after the last
/// retry, Fail for a reply that cannot be read, or the ErrorCode that the operation names. Those marked "strict" give
/// no answer to a code that they do not know.
class Network final : public SignedClient, public ServerClock {
public:
    /// The login record.
    struct UserData {
        std::string sid;    ///< The game server's id.
        std::string scode;  ///< The game server's code, such as "s2".
        std::string username;
        std::string pwd;
        std::string kf;  ///< Whom to ask for help.
        std::string country;
        std::string continent;
        std::string serip;
        std::string paramsip;  ///< "&sip=…", for every game-server address.
        std::string nickname;
        std::string uid;  ///< The server's code, and the player's number on it.
        std::string secret;
        std::string savepwd;
        int savever = 0;
        int icon = 0;
        int iconk = 0;
        std::string channel;

        /// `pwd`, `secret` and `savepwd` are withheld.
        void Describe(Fields& fields);
        bool operator==(const UserData&) const = default;
    };

    struct GameInitState {
        bool options1 = false;
        bool needUpdate = false;
        std::string storeid;
        int updatelevel = 0;

        void Describe(Fields& fields);
    };

    struct UpdateList {
        int ver = 0;
        std::string abname;  ///< The bundle's path in the data folder.
    };

    struct DownloadData {
        int index = 0;  ///< The file's number, from 1.
        int FileCount = 0;
        std::string ABName;
        std::int64_t Downloaded = 0;
        std::int64_t Total = 0;

        bool operator==(const DownloadData&) const = default;
    };

    struct Order {
        std::string sdk = "2";
        std::string scode = "scode";
        std::string username = "username";
        std::int64_t setup = 0;
        std::string channel = "channel";
        std::string version = "1.0.0";
        std::string order = "订单号";
        std::string openid;
        std::string libaoid = "0";
        std::string proid;

        /// The values joined by "||", with nothing escaped.
        std::string ToString() const;
    };

    /// This run's client. Any other Network is only a record that LoadData has read back.
    static Network& instance();
    /// Makes the host and sends the handshake.
    static void onAfterSceneLoad();
    /// The host, made if it is missing.
    static VrlFW& GetVrlFW();
    static VrlFW& FW() { return GetVrlFW(); }
    int Timeout() const override;

    /// What a cloud save of the client itself holds: the password, secret and token are withheld.
    void Describe(Fields& fields);

    // The handshake and error reports

    /// The server may answer that the game has to quit.
    void GameInit();
    /// At once if the handshake has succeeded, else when it does. Only the latest callback waits.
    void GetGameInitState(std::function<void(const GameInitState&)> callback);
    /// Blanks out every key, token and password that the process holds, and cuts a text that would make the address
    /// too long to be accepted.
    void SendErrorLog(std::string log);

    // Accounts. Log in, register if that gives -1, fetch the server list, and log in to a server.

    /// With an empty password it only logs a line, and never answers.
    void Login(const std::string& uname, const std::string& pwd, Callback callback);
    /// Code -2: the account exists.
    void Register(const std::string& uname, const std::string& pwd, Callback callback);
    void GetServerList(Callback callback);
    /// An empty code stands for `userdata.scode`. Strict; fails with Busy, Fail, Ban or NotExist. Fails at once with
    /// Empty when there is no server list, and with Fail when the code could not be part of a host name.
    void Login_Server(std::string scode, Callback callback);
    /// Strict; fails with Exists or NotExist.
    void SetNickname(const std::string& nickname, Callback callback);
    /// Sets the clock; see ApplyServerTime.
    void GetServerTime(Callback callback);

    // The cloud save. After a server login, load before saving: the server wants the save's password and version.

    /// Fails with Resubmit when the account is in use elsewhere. Before a server login it only logs a line. Throws
    /// std::invalid_argument when `otherParam` repeats one of the request's own fields.
    template <Record T>
    void SaveData(const T& playerdata, Callback callback, const Form& otherParam = {}) {
        SaveRecord(Fields::Of(playerdata), std::move(callback), otherParam);
    }

    /// Strict. True with a null reply and no record means that the server has no save yet.
    template <Record T>
    void LoadData(std::function<void(bool ok, const Document& reply, std::optional<T> data)> callback) {
        const auto record = std::make_shared<T>();
        LoadRecord(Fields::Of(*record), [record, callback = std::move(callback)](bool ok, const Document& reply) {
            if (callback)
                callback(ok, reply, ok && !reply.is_null() ? std::optional(std::move(*record)) : std::nullopt);
        });
    }

    // Leaderboards. All strict, and failing with Fail when the server has nothing. An empty country or continent
    // stands for any.

    void UploadPM(int pmtype, std::int64_t ceng, std::int64_t endtime, Callback callback);
    void UploadPM(int pmtype, std::int64_t ceng, std::int64_t endtime, const std::string& ext1, Callback callback);
    void UploadPM(int pmtype, std::int64_t ceng, std::int64_t endtime, const std::string& ext1, const std::string& ext2,
                  Callback callback, int pmlimit = 0);
    void GetPM(int pmtype, const std::string& country, const std::string& continent, Callback callback,
               bool needsum = false, int count = 100, int start = 0);
    /// Answers at once from the page's cache file if there is one, and renews that in silence when it was fetched
    /// `refreshTime` seconds ago or more. Merges the page into the held board. Every failure is NoNetwork.
    void GetPMCache(int refreshTime, int pmtype, const std::string& country, const std::string& continent,
                    Callback callback, bool needsum = false, int count = 100, int start = 0);
    /// A page of the board that ended at `endtime`, merged into the held past board.
    void GetPMHist(int pmtype, std::int64_t endtime, const std::string& country, const std::string& continent,
                   Callback callback, int count = 100, int start = 0);
    /// Opponents near a score.
    void GetMatch(int pmtype, int ceng, const std::string& country, const std::string& continent, Callback callback,
                  int count = 10);

    void SaveTempRankData(const std::string& key, const Document& ret);
    /// The held board, or none.
    PMData* GetTempRankData(int pmType, const std::string& country = "", const std::string& continent = "");
    PMData* GetTempRankDataHist(int pmType, const std::string& country = "", const std::string& continent = "");
    /// Drops the whole held board and that one page's cache file. True if a board was held.
    bool ClearTempRankData(int pmType, const std::string& country = "", const std::string& continent = "",
                           int start = 0, int count = 100);
    /// Past boards have no cache files, so the page plays no part.
    bool ClearTempRankDataHist(int pmType, const std::string& country = "", const std::string& continent = "",
                               int start = 0, int count = 100);

    // Levels and tables

    /// Strict.
    void GetLevelConfig(Callback callback);
    /// Strict. Narrows the held and cached list of `mode` to these levels, brings it up to date, and answers with it.
    void GetLevelConfig(const std::string& mode, std::int64_t startNum, std::int64_t limit, std::int64_t group = 0,
                        Callback callback = nullptr);
    /// A row of the held list, or null.
    Document GetLevelByNum(const std::string& mode, std::int64_t num) const;
    /// A table, cached under `code`.
    void GetExcel(const std::string& code, Callback callback);
    /// Cached under `code`. Within `cacheTime` seconds of the last fetch of any code, the cache answers at once.
    void GetLevelData(const std::string& code, int cacheTime, Callback callback);
    /// Throws std::invalid_argument when `otherData` repeats one of the request's own fields.
    void SaveLevel(const std::string& levelid, const std::string& leveldata, const Form& otherData, Callback callback);
    /// An unreadable reply is passed on as true with null.
    void LoadLevel(const std::string& levelid, Callback callback);

    // Messages. Mail and notices pass an unreadable reply on as true with null.

    void GetMail(std::int64_t lastid, Callback callback) { GetMail(lastid, "", std::move(callback)); }
    void GetMail(std::int64_t lastid, const std::string& language, Callback callback);
    void GetNotice(std::int64_t lastid, Callback callback) { GetNotice(lastid, "", std::move(callback)); }
    void GetNotice(std::int64_t lastid, const std::string& language, Callback callback);
    /// Redeems a gift code. Strict; fails with Ban when it is used up, NotExist, or Fail for another request's reply.
    void LibaoCard(const std::string& card_code, Callback callback);
    /// The list of events.
    void GetHuodong(std::int64_t last, Callback callback);

    // Updates

    /// `state` is 1 when the server lists versions, 0 when it lists none, and -1 with a failure.
    void CheckVersion(int level, std::function<void(bool ok, int state)> callback);
    /// Opens the store page of the update that the handshake announced, if it did.
    void JumpToUpdate() const;
    /// Reads the table `code` as a list of bundles, which is empty with a failure.
    void CheckUpdate(const std::string& code, std::function<void(bool ok, const std::vector<UpdateList>&)> callback);
    /// Downloads the bundles that the data folder lacks, one after another. The last report has `index` equal to
    /// `FileCount` and no bytes; it never comes if a download ends early, and the next call resumes.
    void DownloadUpdate(std::vector<UpdateList> list, std::function<void(const DownloadData&)> callback, int index = 0);

    // Feedback and orders

    /// Fails with Fail for any code but 1.
    void Feedback(const std::string& adid, const std::string& msg, const std::string& mail, Callback callback);
    void Feedback(const std::string& adid, const std::string& msg, Callback callback);
    /// Like Feedback. Before a server login it answers at once, false with null.
    void UploadLog(const std::vector<ActionLog>& listLog, Callback callback);
    /// Strict; fails with Resubmit for a number that the server has already.
    void NewPayOrder(const Order& order, Callback callback);

    // The device

    static void JumpToAppStore();
    /// Opens a package's page in the store app `marketPkg`, or failing that in whatever opens its address.
    static void RateToOther(const std::string& appPkg, const std::string& marketPkg);
    /// The path of the installed package; empty when it cannot be read.
    static std::string GetApkInfo();
    /// The country code of the device's locale; empty when it cannot be read.
    static std::string GetLocale();

    std::string token;
    UserData userdata;
    /// An array of {"code", "ip", "id"}; null until it has been fetched.
    Document server_list;
    /// The held level lists, by mode.
    std::map<std::string, Document> dicLevelData;
    /// When each cached leaderboard page was last fetched in this run.
    std::map<std::string, std::int64_t> pmCacheTime;
    std::map<std::string, PMData> tempRankData;
    Document verlist = Document::array();
    bool needUpdate = false;
    std::string storeid;
    int updatelevel = 0;
    std::optional<GameInitState> gameInitState;
    std::function<void(const GameInitState&)> gameInitCallback;
    /// When level data was last fetched, and the "updtime" that it had.
    std::int64_t lastGetLevelTime = 0;
    std::int64_t lastGetLevelCacheTime = 0;

private:
    static constexpr const char* kStoreApp = "com.android.vending";

    std::string SigningKey() const override;
    ClientHost& Host() override;
    void OnDamagedCache(const std::string& cachekey) const override;

    /// The address of a path on the chosen game server.
    std::string OnGameServer(std::string_view path) const;
    void TakeHandshake(const Document& reply);
    void TakeUpdateNotice(const Document& reply, GameInitState& state);
    void ChooseServer(const std::string& scode);
    void SaveRecord(const Fields& record, Callback callback, const Form& otherParam);
    void LoadRecord(Fields record, Callback callback);
    Document* HeldLevels(const std::string& mode);
    bool IsLevelDataFresh(int cacheTime) const;

    static inline Handle<VrlFW> _vrlfw;
};

}  // namespace tessaline::VorlanFW
