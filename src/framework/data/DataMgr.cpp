/*
 * Keeps the one player model and decides when it reaches the disk. LoadPlayerData builds and mends
 * it; until then GetLanguage throws, while a save just returns. SavaPlayerData writes a snapshot,
 * or only notes that one is due while a OneSave object lives.
 */
#include "framework/data/DataMgr.h"

#include <fmt/format.h>

#include <utility>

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
    // Set on each call, so a save that goes through also settles an owed one. With two OneSave
    // objects alive heldBy_ is 2 and the save is only noted; the destructor that brings it to 0
    // makes the single write.
    saveOwed_ = heldBy_ > 0;
    if (!playerData || saveOwed_) return;
    PlayerData saved = *playerData;
    // This writes into the copy, so the live model stays as it was.
    if (addInFlight) addInFlight(saved);
    if (SaveFiles::Write(DataPath::PlayerDataFilePath() + txtSuffix, Fields::Of(saved))) {
        toldOfFailure_ = false;
        return;
    }
    // The exchange returns the old flag and sets it: the first failure finds false and shows the
    // tip, the next finds true and returns.
    if (std::exchange(toldOfFailure_, true)) return;
    if (const auto manager = UIManager::Instance()) manager->ShowTips("Progress could not be saved", kTipSeconds);
}

DataMgr::OneSave::~OneSave() {
    // The count drops before the call, since SavaPlayerData would find it above 0 otherwise and
    // postpone the save again.
    if (--heldBy_ == 0 && saveOwed_) Guarded(SavaPlayerData);
}

void DataMgr::LoadPlayerData() {
    playerData = std::make_unique<PlayerData>();
    const SaveFiles::Outcome read = SaveFiles::ReadWithFallback(DataPath::PlayerDataFilePath(), *playerData);
    playerData->MendScores();
    playerData->MendFreshFlags(read.fresh);
}

const std::u16string& DataMgr::GetLanguage(double id) {
    if (!playerData) throw std::logic_error("a text was asked for before the player model was loaded");
    return TextIn(LanguageTable::list().at(id), DomainAbbreviation{playerData->curLanguage});
}

void DataMgr::DeleteAdc3() {
    SaveFiles::DeleteAdc3();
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
    // Returned by value, so the copy is made while the lock is still held.
    return chanel;
}

void DataMgr::Reset() {
    playerData.reset();
    addInFlight = nullptr;
    toldOfFailure_ = false;
    SaveFiles::Reset();
    CurPhoneCanvasPos = Vec2{0};
    const std::lock_guard lock(EventManager::queueLock);
    isFinshCallBack = false;
    isOrganic = true;
    chanel.clear();
}

}  // namespace tessaline
