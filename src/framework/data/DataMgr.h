#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "framework/data/PlayerData.h"
#include "framework/data/SaveFiles.h"

namespace tessaline {

namespace VorlanFW {
class Network;
}

/// The player model with its save files, and a few game-wide values. Main thread only, except for the attribution.
class DataMgr {
public:
    /// This run's game-server client.
    static inline VorlanFW::Network* network = nullptr;
    /// None until LoadPlayerData has run, and the same instance from then on.
    static inline std::unique_ptr<PlayerData> playerData;

    /// A save that fails is logged as an error, and play goes on; the first since the last that succeeded also tells
    /// the player.
    static void SavaPlayerData();
    /// Set by whoever runs moves that take time: writes into the model about to be saved what those moves have earned
    /// already, so that the file never holds a level without its point.
    static inline std::function<void(PlayerData&)> addInFlight;
    /// While one of these lives, saves wait for it and then become one write: a move is stored whole or not at all.
    class OneSave {
    public:
        OneSave() { ++heldBy_; }
        OneSave(const OneSave&) = delete;
        ~OneSave();
    };
    /// Each field from the save file, else from its backup, else from a new model.
    static void LoadPlayerData();

    /// The value that the ad events carry.
    static std::string GetVer() { return "F-" + playerData->ver; }
    /// Unix time in whole seconds.
    static std::int64_t GetTime();
    /// The language table's text `id` in the player's language, as it is stored. Throws std::logic_error before the
    /// player model is loaded, and std::out_of_range for an unknown key.
    static const std::u16string& GetLanguage(double id);

    static void PauseGame() {}
    static void ContinueGame() {}
    static void SaveServerData() {}
    static void SetServerData() {}

    /// As before the first launch.
    static void Reset();

    // The install attribution. The SDK reports it from its own thread, so these take the event bus's lock.

    static void SetAttribution(bool organic, std::string channel);
    static bool IsFinshCallBack();
    static bool IsOrganic();
    /// The ad network's name without blanks, in lower case.
    static std::string Chanel();

    // Record files (SaveFiles owns them)

    static inline const std::string& bakSuffix = SaveFiles::bakSuffix;
    static inline const std::string& txtSuffix = SaveFiles::txtSuffix;

    template <Record T>
    static void UniversalSaveDataByBF(const std::string& path, const T& t) {
        SavaDataByBF(path + txtSuffix, t);
    }

    /// See SaveFiles::ReadWithFallback; none when neither file holds a field.
    template <Record T>
    static std::optional<T> UniversalLoadDataByBF(const std::string& path) {
        T record{};
        if (!SaveFiles::ReadWithFallback(path, record).fromFile) return std::nullopt;
        return record;
    }

    /// Leaves the file whole or untouched. After a failure it makes room and tries once more, and then logs an error.
    template <Record T>
    static void SavaDataByBF(const std::string& path, const T& t) {
        SaveFiles::Write(path, Fields::Of(t));
    }

    /// None unless the file holds a whole, well-typed record.
    template <Record T>
    static std::optional<T> LoadDataByBF(const std::string& path) {
        T record{};
        if (!SaveFiles::ReadWhole(path, Fields::Of(record))) return std::nullopt;
        return record;
    }

    /// Deletes the data folder's "adc3", a cache that can be spared.
    static void DeleteAdc3();

    // Game-wide values

    static inline Vec2 CurPhoneCanvasPos{0};  ///< The screen's size in pixels at start-up.
    static constexpr std::int64_t DaysTotalSecond = 86400;
    static constexpr std::int64_t WeeksTotalSecond = 604800;
    static constexpr std::int64_t MonthlyCardTotalSecond = 2592000;
    static inline std::string ver = "0";
    static inline double curLevel = 0;
    static inline double curPlayLevel = 1;
    static inline float enemyScale = 1;
    static inline float panelScale = 1.4f;
    static inline float rankNum = 0;
    static inline bool isPlayerBeTouch = false;
    static inline bool isPlayerResurgence = false;
    static inline bool isPlayerCanMove = false;
    static inline bool isHadDoubleExp = false;
    static inline bool isHadVexil = false;
    static inline int VexilLevel = 22;
    static inline double curExp = 0;
    static inline double curHp = 0;
    static inline bool isStopCreateEmeny = false;

private:
    static inline int heldBy_ = 0;
    static inline bool saveOwed_ = false;
    /// Since the last save that succeeded.
    static inline bool toldOfFailure_ = false;

    static inline bool isFinshCallBack = false;
    static inline bool isOrganic = true;
    static inline std::string chanel;
};

}  // namespace tessaline
