#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"

namespace tessaline {

/// Gives a list the JSON form of a record: {"target": […]}.
template <class T>
struct SerializableList {
    std::vector<T> target;

    const std::vector<T>& ToList() const { return target; }
    void Describe(Fields& fields) { fields("target", target); }
};

namespace VorlanFW {

/// The server framework's small tools. Every failure reaches the caller as an exception.
class Tool {
public:
    /// The milliseconds since the last call, logged behind `msg` when they exceed `cost`. The first call of a run gives
    /// 0, and so does one without `msg`, which only restarts the stopwatch.
    static std::int64_t Watch(std::optional<std::string_view> msg, std::int64_t cost);

    template <class T>
    static std::string ListToJson(std::vector<T> list) {
        return ToJson(SerializableList<T>{std::move(list)});
    }
    template <class T>
    static std::vector<T> ListFromJson(std::string_view str) {
        return FromJson<SerializableList<T>>(str).ToList();
    }

    /// Copies the fields that both records have by name. Name the two types to copy only what a base lists.
    template <Record SourceType, Record TargetType>
    static void Clone(const SourceType& sourceObj, TargetType& targetObj) {
        Fields::Of(targetObj).CopyNamesakes(Fields::Of(sourceObj));
    }
    /// A copy of what the record stores.
    template <Record T>
    static T Clone(const T& RealObject) {
        return FromJson<T>(ToJson(RealObject), Match::Whole);
    }

    /// AES-CBC, with `keyString` as key and as initialisation vector: exactly 16 ASCII characters.
    template <Record T>
    static void SerializeObjectToFile(const std::filesystem::path& fileName, const T& obj, std::string_view keyString) {
        WriteEncrypted(fileName, ToJson(obj), keyString);
    }
    template <Record T>
    static T DeserializeObjectFromFile(const std::filesystem::path& fileName, std::string_view keyString) {
        return FromJson<T>(ReadEncrypted(fileName, keyString), Match::Whole);
    }

private:
    static void WriteEncrypted(const std::filesystem::path& file, std::string_view text, std::string_view key);
    static std::string ReadEncrypted(const std::filesystem::path& file, std::string_view key);
};

}  // namespace VorlanFW
}  // namespace tessaline
