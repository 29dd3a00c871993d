#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/FieldFallback.h"

namespace tessaline {

/// Every file that the game keeps in its data folder: their names, the check made before a run takes the folder, the
/// reading of a record with its fallback, and the copies kept of damaged files. One owner, so that a rename cannot
/// drift between the files written, the files reserved and the files checked at start.
class SaveFiles {
public:
    // A record's files are its base path with a suffix.

    static inline const std::string txtSuffix = ".txt";
    /// No dot: the backup of "PlayerData" is "PlayerDatabak.txt".
    static inline const std::string bakSuffix = "bak.txt";
    /// The lock that one copy of the game holds on its data folder while it runs.
    static inline const std::string lockSuffix = ".lock";

    /// The base path of the player model's files.
    static std::filesystem::path PlayerData(const std::filesystem::path& folder) { return folder / "PlayerData"; }
    static std::filesystem::path Lock(const std::filesystem::path& folder) {
        return PlayerData(folder).string() + lockSuffix;
    }
    /// The key that the secrets in the saves are sealed with.
    static std::filesystem::path SecretKey(const std::filesystem::path& folder) { return folder / "Secret.key"; }
    /// Every file that the game keeps begins like one of these, its temporary files and damaged copies included.
    static std::vector<std::filesystem::path> Kept(const std::filesystem::path& folder) {
        return {PlayerData(folder), SecretKey(folder)};
    }

    /// Before anything runs on `folder`: throws std::runtime_error naming the first of the saves and their key that is
    /// there but cannot be read, as the game would otherwise start without it and write over it.
    static void CheckReadable(const std::filesystem::path& folder);

    struct Outcome {
        /// Some field came from a file.
        bool fromFile = false;
        /// The fields that came from a new record.
        std::vector<std::string_view> fresh;
    };

    /// Each field from the main file, else from the backup, else from a new record, and the fields of one of
    /// `T::together` together. What was read becomes the backup whenever there is a main file. A file with a field
    /// that does not read is kept first under a name of its own, and is not replaced until a copy stands: each write
    /// tries again to make one. A field that is missing is no damage. Each field that falls back is logged. A file that
    /// is there but cannot be read counts as missing, and is never written over in this run. Members that no field
    /// reads are kept, and written back with every write of either file.
    template <Record T>
    static Outcome ReadWithFallback(const std::string& base, T& record) {
        std::array<T, 2> perFile{};
        const T fresh{};
        std::span<const FieldGroup> groups;
        if constexpr (requires { T::together; }) groups = T::together;
        return ReadWithFallback(base, {Fields::Of(perFile[0]), Fields::Of(perFile[1])}, Fields::Of(record),
                                Fields::Of(fresh), groups);
    }

    /// Leaves the file whole or untouched, a damaged one until its copy stands. After a failure it makes room and
    /// tries once more, and then logs an error. Whether the record was written.
    static bool Write(const std::string& path, const Fields& record);
    /// Whether the file holds a whole, well-typed record.
    static bool ReadWhole(const std::string& path, const Fields& record);

    /// Deletes the data folder's "adc3", a cache that can be spared.
    static void DeleteAdc3();

    /// As at the start of a run.
    static void Reset();

private:
    static Outcome ReadWithFallback(const std::string& base, std::array<Fields, 2> perFile, const Fields& record,
                                    const Fields& fresh, std::span<const FieldGroup> groups);
    /// None for a missing file, and for one that cannot be read, which is then kept from every write.
    static std::optional<std::string> ReadSave(const std::string& path);
    /// Makes a copy of the damaged `bytes` of `path` stand, unless one does. Throws std::system_error when none can.
    static void KeepDamaged(const std::string& path, const std::string& bytes);
    /// The copy that `path` is owed before it is replaced, if any, and then the file.
    static void Replace(const std::string& path, std::string_view bytes);

    /// Files that this run must leave as they are, as they could not be read.
    static inline std::set<std::string> untouchable_;
    /// By path, the damaged bytes of a file that no copy of could be made yet.
    static inline std::map<std::string, std::string> uncopied_;
    /// By path, what another build wrote in the file, as `"name":value,"name":value`.
    static inline std::map<std::string, std::string> unknown_;
};

}  // namespace tessaline
