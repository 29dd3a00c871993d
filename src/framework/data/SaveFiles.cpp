/*
 * Stores a record as JSON in a main file and a backup, and puts a record together from the two,
 * field by field. Reading comes first, because it fills the state that writing obeys: a path that
 * could not be read is refused, damaged bytes that have no copy yet are copied before they are
 * replaced, and members that no field reads are written back after the record's own. All of this
 * state is keyed by the full path with its suffix. Write turns file errors into a log line and
 * false, while Replace and KeepDamaged throw them.
 */
#include "framework/data/SaveFiles.h"

#include <fmt/format.h>

#include <array>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace tessaline {
namespace {

namespace fs = std::filesystem;

std::string NameOf(const std::string& path) {
    return fs::path(path).filename().string();
}

/// "PlayerData.txt" is kept as "PlayerData.damaged.1.txt", the next as ".2", and so on.
fs::path DamagedCopy(const std::string& path, int number) {
    const fs::path file(path);
    return file.parent_path() / fmt::format("{}.damaged.{}{}", file.stem().string(), number, file.extension().string());
}

/// The record's JSON with `unknown`'s members after its own.
std::string WithMembers(std::string json, std::string_view unknown) {
    // Text that does not end as an object has no place to add members and is returned unchanged.
    if (unknown.empty() || json.size() < 2 || json.back() != '}') return json;
    json.pop_back();
    json.reserve(json.size() + unknown.size() + 2);
    // The comma is needed only after a member. From {"a":1} the text is now {"a":1 and gets one,
    // giving {"a":1,"b":2}; from {} only the brace is left, giving {"b":2}.
    if (json.size() > 1) json += ',';
    return json.append(unknown) += '}';
}

}  // namespace

void SaveFiles::CheckReadable(const fs::path& folder) {
    const std::string save = PlayerData(folder);
    for (const std::string& path : {save + txtSuffix, save + bakSuffix, SecretKey(folder).string()}) {
        try {
            // The contents are dropped, as only the attempt matters here. A file that is not there
            // passes.
            ReadFileIfThere(path);
        } catch (const std::system_error& error) {
            throw std::runtime_error(
                fmt::format("{}; it is left untouched, and the game starts once it can be read", error.what()));
        }
    }
}

bool SaveFiles::Write(const std::string& path, const Fields& record) {
    if (untouchable_.contains(path)) {
        Log::Error(fmt::format("The game was not saved: {} could not be read, and is not written over", path));
        return false;
    }
    std::string json;
    // Building the JSON has a try block of its own: a failure here has nothing to do with the
    // disk, so making room and trying again would not help.
    try {
        const auto unknown = unknown_.find(path);
        json = WithMembers(ToJson(record), unknown == unknown_.end() ? std::string_view() : unknown->second);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The game was not saved: {}", error.what()));
        return false;
    }
    try {
        Replace(path, json);
        return true;
    } catch (const std::system_error&) {
        DeleteAdc3();  // The disk may be full.
    }
    try {
        // The second attempt goes through Replace again, so a copy that is still owed is tried
        // again as well.
        Replace(path, json);
        return true;
    } catch (const std::system_error& error) {
        Log::Error(std::string("The game was not saved: ") + error.what());
        return false;
    }
}

void SaveFiles::Replace(const std::string& path, std::string_view bytes) {
    // The owed bytes are those read at load, held in memory. The entry is erased only after
    // KeepDamaged has succeeded; if it throws, the file stays as it is and the next save tries
    // again.
    if (const auto owed = uncopied_.find(path); owed != uncopied_.end()) {
        try {
            KeepDamaged(path, owed->second);
        } catch (const std::system_error& error) {
            throw std::system_error(
                error.code(),
                fmt::format("{} is damaged and no copy of it could be kept, so it is not written over", path));
        }
        uncopied_.erase(owed);
    }
    ReplaceFile(path, bytes);
}

bool SaveFiles::ReadWhole(const std::string& path, const Fields& record) {
    // Callers get the same false for a missing file, an unreadable one and one that does not
    // parse.
    try {
        FromJson(ReadFile(path).value_or(""), record, Match::Whole);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// An empty result stands for both a missing file and an unreadable one; only the second is entered
// in untouchable_.
std::optional<std::string> SaveFiles::ReadSave(const std::string& path) {
    try {
        return ReadFileIfThere(path);
    } catch (const std::system_error& error) {
        // Taken for a missing file, it would be written over: it is kept as it is, whatever this run does.
        Log::Error(fmt::format("{}; it is left untouched, and nothing is saved over it", error.what()));
        untouchable_.insert(path);
        return std::nullopt;
    }
}

SaveFiles::Outcome SaveFiles::ReadWithFallback(const std::string& base, std::array<Fields, 2> perFile,
                                               const Fields& record, const Fields& fresh,
                                               std::span<const FieldGroup> groups) {
    const std::array<std::string, 2> paths{base + txtSuffix, base + bakSuffix};
    const std::array files{ReadSave(paths[0]), ReadSave(paths[1])};
    // With nothing to read, the record is left as the caller passed it, and no backup is written.
    if (!files[0] && !files[1]) return {};
    const std::array<std::string_view, 2> texts{files[0] ? std::string_view(*files[0]) : "",
                                                files[1] ? std::string_view(*files[1]) : ""};
    FieldsByOrigin read = FromJsonByField(texts, perFile, record, fresh, groups);

    // How each file holds the record, worked out once.
    struct Held {
        bool there = false, isRecord = false, damaged = false;
    };
    std::array<Held, 2> held;
    for (std::size_t source : {0, 1}) {
        // Both start from whether the file was read; a single NoRecord among the fields then
        // clears isRecord.
        held[source].there = held[source].isRecord = files[source].has_value();
        for (const FieldOrigin& origin : read.origins) {
            const FieldProblem::Kind kind = origin.problems[source].kind;
            held[source].damaged |= kind == FieldProblem::Damaged || kind == FieldProblem::NoRecord;
            held[source].isRecord &= kind != FieldProblem::NoRecord;
        }
    }
    // Sources are numbered as in FromJsonByField: 0 is the main file, 1 the backup, and 2, the
    // number of texts, the new model.
    const auto whence = [&](std::size_t source) {
        return source == 0 ? NameOf(paths[0]) : source == 1 ? "the backup" : "a new model";
    };

    // Each damaged file is kept before anything can replace it. A field that is missing is no damage: the file may
    // come from before the field was.
    for (std::size_t source : {0, 1}) {
        // The fields of an absent file count as NoRecord and mark it damaged too, so `there` must
        // be tested before its bytes are used.
        if (!held[source].there || !held[source].damaged) continue;
        try {
            KeepDamaged(paths[source], *files[source]);
        } catch (const std::system_error& error) {
            Log::Error(
                fmt::format("The damaged save could not be kept, so {} is left as it is until a copy of it can "
                            "be made: {}",
                            paths[source], error.what()));
            // Replace looks here before it writes to this path.
            uncopied_[paths[source]] = *files[source];
        }
    }

    if (!held[0].there) {
        Log::Warning(held[1].isRecord ? fmt::format("{} is missing; the backup stands in", NameOf(paths[0]))
                                      : fmt::format("{} is missing, and {} cannot be read; a new model stands in",
                                                    NameOf(paths[0]), NameOf(paths[1])));
    } else if (!held[0].isRecord) {
        Log::Warning(fmt::format("{} cannot be read; its fields come from {}", NameOf(paths[0]),
                                 whence(held[1].isRecord ? 1 : 2)));
    }
    // A line for each field that did not come from where the lines above say.
    const std::size_t told = held[0].isRecord ? 0 : 1;
    Outcome outcome;
    for (const FieldOrigin& origin : read.origins) {
        outcome.fromFile |= origin.source < 2;
        if (origin.source == 2) outcome.fresh.push_back(origin.field);
        // If the main file is a record, told is 0 and fields from sources 1 and 2 are reported. If
        // only the backup is one, told is 1 and just those from 2 are. If neither is, the warning
        // above has said it all.
        if (origin.source <= told || !held[told].isRecord) continue;
        Log::Warning(fmt::format("{}: {}; it comes from {}", NameOf(paths[told]), origin.problems[told].text,
                                 whence(origin.source)));
    }
    // Both paths get the members, as either file may be written later. This must come before the
    // backup is written below, since Write looks them up by path.
    unknown_[paths[0]] = read.unknown;
    unknown_[paths[1]] = std::move(read.unknown);
    // What was read becomes the backup, so that the next damage falls back no further than this launch.
    if (held[0].there) Write(paths[1], record);
    return outcome;
}

void SaveFiles::KeepDamaged(const std::string& path, const std::string& bytes) {
    int number = 1;
    // Finds the first free number. The link itself is examined, not its target, so a dangling link
    // counts as taken. With copies 1 and 2 present it stops at 3; if copy 2 already holds these
    // bytes, the number goes back to 2 and nothing is written.
    for (std::error_code error; fs::exists(fs::symlink_status(DamagedCopy(path, number), error)); ++number) {
    }
    // The same damage read again, by a launch that ended before it could save.
    if (number > 1 && ReadFile(DamagedCopy(path, number - 1)) == bytes)
        --number;
    else
        ReplaceFile(DamagedCopy(path, number), bytes);
    Log::Warning(fmt::format("The damaged save is kept as {}", DamagedCopy(path, number).string()));
}

void SaveFiles::DeleteAdc3() {
    std::error_code ignored;
    // The overload with an error code does not throw on a file system error, so Write can go on to
    // its second attempt even if nothing could be deleted.
    fs::remove_all(Application::DataFolder() / "adc3", ignored);
}

void SaveFiles::Reset() {
    // Nothing else in this file takes a path off this list, so without this its saves would go on
    // being refused.
    untouchable_.clear();
    uncopied_.clear();
    unknown_.clear();
}

}  // namespace tessaline
