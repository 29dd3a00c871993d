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
    playerData->MendScores();
}

const std::u16string& DataMgr::GetLanguage(double id) {
    if (!playerData) throw std::logic_error("a text was asked for before the player model was loaded");
    return TextIn(LanguageTable::list().at(id), DomainAbbreviation{playerData->curLanguage});
}

bool DataMgr::WriteRecord(const std::string& path, const Fields& record) {
    if (unreadable_.contains(path)) {
        Log::Error(fmt::format("The game was not saved: {} could not be read, and is not written over", path));
        return false;
    }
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

std::optional<std::string> DataMgr::ReadSave(const std::string& path) {
    try {
        return ReadFileIfThere(path);
    } catch (const std::system_error& error) {
        // Taken for a missing file, it would be written over: it is kept as it is, whatever this run does.
        Log::Error(fmt::format("{}; it is left untouched, and nothing is saved over it", error.what()));
        unreadable_.insert(path);
        return std::nullopt;
    }
}

bool DataMgr::ReadByField(const std::string& path, const Fields& record, const Fields& fresh,
                          std::span<const FieldGroup> groups) {
    const std::array<std::string, 2> paths{path + txtSuffix, path + bakSuffix};
    const std::array files{ReadSave(paths[0]), ReadSave(paths[1])};
    if (!files[0] && !files[1]) return false;
    const auto text = [](const std::optional<std::string>& file) { return file ? std::string_view(*file) : ""; };
    const std::array texts{text(files[0]), text(files[1])};
    const auto origins = FromJsonByField(texts, record, fresh, groups);

    const auto nameOf = [&](std::size_t source) { return std::filesystem::path(paths[source]).filename().string(); };
    const auto whence = [&](std::size_t source) {
        return source == 0 ? nameOf(0) : source == 1 ? "the backup" : "a new model";
    };
    const auto holds = [&](std::size_t source, auto... kinds) {
        return std::ranges::any_of(
            origins, [&](const FieldOrigin& origin) { return ((origin.problems[source].kind == kinds) || ...); });
    };
    const auto isRecord = [&](std::size_t source) { return files[source] && !holds(source, FieldProblem::NoRecord); };

    // Each damaged file is kept before anything can replace it. A field that is missing is no damage: the file may
    // come from before the field was.
    for (std::size_t source : {0, 1})
        if (files[source] && holds(source, FieldProblem::NoRecord, FieldProblem::Damaged))
            KeepDamaged(paths[source], *files[source]);

    if (!files[0]) {
        Log::Warning(isRecord(1) ? fmt::format("{} is missing; the backup stands in", nameOf(0))
                                 : fmt::format("{} is missing, and {} cannot be read; a new model stands in", nameOf(0),
                                               nameOf(1)));
    } else if (!isRecord(0)) {
        Log::Warning(fmt::format("{} cannot be read; its fields come from {}", nameOf(0), whence(isRecord(1) ? 1 : 2)));
    }
    // A line for each field that did not come from where the lines above say.
    const std::size_t told = isRecord(0) ? 0 : 1;
    for (const FieldOrigin& origin : origins) {
        if (origin.source <= told || (told == 1 && !isRecord(1))) continue;
        Log::Warning(
            fmt::format("{}: {}; it comes from {}", nameOf(told), origin.problems[told].text, whence(origin.source)));
    }
    // What was read becomes the backup, so that the next damage falls back no further than this launch.
    if (files[0]) WriteRecord(paths[1], record);
    return std::ranges::any_of(origins, [](const FieldOrigin& origin) { return origin.source < 2; });
}

void DataMgr::KeepDamaged(const std::string& path, const std::string& bytes) {
    const std::string kept = std::filesystem::path(path).replace_extension(damagedSuffix);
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

void DataMgr::CheckReadable(const std::filesystem::path& folder) {
    const std::string save = folder / DataPath::PlayerDataFileName;
    for (const std::string& path :
         {save + txtSuffix, save + bakSuffix, std::string(folder / DataPath::SecretKeyFileName)}) {
        try {
            ReadFileIfThere(path);
        } catch (const std::system_error& error) {
            throw std::runtime_error(
                fmt::format("{}; it is left untouched, and the game starts once it can be read", error.what()));
        }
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
    unreadable_.clear();
    CurPhoneCanvasPos = Vec2{0};
    const std::lock_guard lock(EventManager::queueLock);
    isFinshCallBack = false;
    isOrganic = true;
    chanel.clear();
}

}  // namespace tessaline
