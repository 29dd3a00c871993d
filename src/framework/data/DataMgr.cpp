#include "framework/data/DataMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "framework/data/DataPath.h"
#include "framework/events/EventManager.h"
#include "framework/screens/UIManager.h"
#include "localization/LanguageTable.h"

namespace tessaline {
namespace {

constexpr float kTipSeconds = 2;

}  // namespace

void DataMgr::SavaPlayerData() {
    saveOwed_ = heldBy_ > 0;
    if (!playerData || saveOwed_) return;
    PlayerData saved = *playerData;
    if (addInFlight) addInFlight(saved);
    if (WriteRecord(DataPath::PlayerDataFilePath() + txtSuffix, Fields::Of(saved)) || toldOfFailure_) return;
    toldOfFailure_ = true;
    if (const auto manager = UIManager::Instance()) manager->ShowTips("Progress could not be saved", kTipSeconds);
}

DataMgr::OneSave::~OneSave() {
    if (--heldBy_ == 0 && saveOwed_) Guarded(SavaPlayerData);
}

void DataMgr::LoadPlayerData() {
    const auto saved = UniversalLoadDataByBF<PlayerData>(DataPath::PlayerDataFilePath());
    playerData = std::make_unique<PlayerData>(saved.value_or(PlayerData()));
    playerData->RaiseNegativeCounts();
}

const std::u16string& DataMgr::GetLanguage(double id) {
    if (!playerData) throw std::logic_error("a text was asked for before the player model was loaded");
    return TextIn(LanguageTable::list().at(id), DomainAbbreviation{playerData->curLanguage});
}

bool DataMgr::WriteRecord(const std::string& path, const Fields& record) {
    const std::string json = ToJson(record);
    try {
        ReplaceFile(path, json);
        return true;
    } catch (const std::system_error&) {
        DeleteAdc3();  // The disk may be full.
    }
    try {
        ReplaceFile(path, json);
        return true;
    } catch (const std::system_error& error) {
        Log::Error(std::string("The game was not saved: ") + error.what());
        return false;
    }
}

bool DataMgr::ReadByField(const std::string& path, const Fields& record, const Fields& fresh) {
    const std::string mainPath = path + txtSuffix, backupPath = path + bakSuffix;
    const auto main = ReadFile(mainPath), backup = ReadFile(backupPath);
    const auto text = [](const std::optional<std::string>& file) { return file ? std::string_view(*file) : ""; };
    const std::array texts{text(main), text(backup)};
    const auto origins = FromJsonByField(texts, record, fresh);
    const auto from = [&](std::size_t source) { return std::ranges::count(origins, source, &FieldOrigin::source); };
    const std::string name = std::filesystem::path(mainPath).filename();

    if (main && from(0) == std::ssize(origins)) {
        WriteRecord(backupPath, record);
        return true;
    }
    if (main) {
        KeepDamaged(path, *main);
        if (from(0) == 0) {
            Log::Warning(fmt::format("{} cannot be read; its fields come from {}", name,
                                     from(1) ? "the backup" : "a new model"));
        }
        for (const FieldOrigin& origin : origins) {
            if (origin.source == 0 || from(0) == 0) continue;
            Log::Warning(fmt::format("{}: {}; it comes from {}", name, origin.problem,
                                     origin.source == 1 ? "the backup" : "a new model"));
        }
    } else if (backup) {
        Log::Warning(name + " is missing; the backup stands in");
    }
    return from(0) + from(1) > 0;
}

void DataMgr::KeepDamaged(const std::string& path, const std::string& bytes) {
    const std::string kept = path + damagedSuffix;
    try {
        ReplaceFile(kept, bytes);
        Log::Warning(fmt::format("The damaged save is kept as {}", kept));
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("The damaged save could not be kept: {}", error.what()));
    }
}

bool DataMgr::ReadRecord(const std::string& path, const Fields& record) {
    try {
        FromJson(ReadFile(path).value_or(""), record, Match::Whole);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void DataMgr::DeleteAdc3() {
    std::error_code ignored;
    std::filesystem::remove_all(Application::DataFolder() / "adc3", ignored);
}

std::int64_t DataMgr::GetTime() {
    return Time::UnixSeconds();
}

void DataMgr::SetAttribution(bool organic, std::string channel) {
    const std::lock_guard lock(EventManager::queueLock);
    isFinshCallBack = true;
    isOrganic = organic;
    chanel = std::move(channel);
}

bool DataMgr::IsFinshCallBack() {
    const std::lock_guard lock(EventManager::queueLock);
    return isFinshCallBack;
}

bool DataMgr::IsOrganic() {
    const std::lock_guard lock(EventManager::queueLock);
    return isOrganic;
}

std::string DataMgr::Chanel() {
    const std::lock_guard lock(EventManager::queueLock);
    return chanel;
}

void DataMgr::Reset() {
    playerData.reset();
    addInFlight = nullptr;
    toldOfFailure_ = false;
    CurPhoneCanvasPos = Vec2{0};
    const std::lock_guard lock(EventManager::queueLock);
    isFinshCallBack = false;
    isOrganic = true;
    chanel.clear();
}

}  // namespace tessaline
