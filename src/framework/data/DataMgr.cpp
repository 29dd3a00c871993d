#include "framework/data/DataMgr.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "framework/data/DataPath.h"
#include "framework/events/EventManager.h"
#include "localization/LanguageTable.h"

namespace tessaline {

void DataMgr::SavaPlayerData() {
    saveOwed_ = heldBy_ > 0;
    if (playerData && !saveOwed_) UniversalSaveDataByBF(DataPath::PlayerDataFilePath(), *playerData);
}

DataMgr::OneSave::~OneSave() {
    if (--heldBy_ == 0 && saveOwed_) Guarded(SavaPlayerData);
}

void DataMgr::LoadPlayerData() {
    const auto saved = UniversalLoadDataByBF<PlayerData>(DataPath::PlayerDataFilePath());
    playerData = std::make_unique<PlayerData>(saved.value_or(PlayerData()));
}

const std::u16string& DataMgr::GetLanguage(double id) {
    if (!playerData) throw std::logic_error("a text was asked for before the player model was loaded");
    return TextIn(LanguageTable::list().at(id), DomainAbbreviation{playerData->curLanguage});
}

void DataMgr::WriteRecord(const std::string& path, const Fields& record) {
    const std::string json = ToJson(record);
    try {
        return ReplaceFile(path, json);
    } catch (const std::system_error&) {
        DeleteAdc3();  // The disk may be full.
    }
    try {
        ReplaceFile(path, json);
    } catch (const std::system_error& error) {
        Log::Error(std::string("The game was not saved: ") + error.what());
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
    CurPhoneCanvasPos = Vec2{0};
    const std::lock_guard lock(EventManager::queueLock);
    isFinshCallBack = false;
    isOrganic = true;
    chanel.clear();
}

}  // namespace tessaline
