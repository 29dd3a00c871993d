#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/Handle.h"

// A component or record lists its fields once:
//
//     void Describe(Fields& fields) {
//         fields("stayTime", stayTime);
//         fields("label", label);
//         fields.Action("Dismiss", [this] { Dismiss(); });
//     }
//
// That list loads it from a template, copies it, and turns it to JSON and back. A field may be of any type that has
// a FieldCodec: numbers, texts, enumerations, vectors, colours, lists, maps, optionals, records, handles and events.

namespace tessaline {

class Fields;
class SceneObject;

/// JSON that does not fit the fields it is read into. The text names the field.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How closely a JSON object has to match a record.
enum class Match {
    Loose,  ///< Unknown members are skipped; missing fields keep their values.
    Known,  ///< An unknown member is an error, as it is most likely a typing mistake.
    Whole,  ///< A missing field is an error.
};

/// One JSON value on its way into a field. Every reader throws FieldError for a value of another type.
class FieldReader {
public:
    /// `origin` is the object that references are relative to.
    FieldReader(const nlohmann::ordered_json& value, Match match, SceneObject* origin = nullptr, std::string path = {});

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Number() const;
    std::string Text() const;
    Color Colour() const;
    std::vector<FieldReader> Elements() const;
    std::vector<std::pair<std::string, FieldReader>> Members() const;
    void Record(const Fields& fields) const;
    /// A path from the origin ("A/B", "../C", "."), from the template's root ("/A"), or a template ("Prefabs/…").
    SceneObject& Object() const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const nlohmann::ordered_json* value_;
    Match match_;
    SceneObject* origin_;
    std::string path_;
};

/// The JSON value that a field is written to; null until something is put.
class FieldWriter {
public:
    explicit FieldWriter(nlohmann::ordered_json& value) : value_(&value) {}

    void Put(bool value) const;
    void Put(std::int64_t value) const;
    void Put(float value) const;
    void Put(double value) const;
    void Put(const std::string& value) const;
    void Put(const Color& value) const;
    void Put(const Fields& record) const;
    void PutList(std::size_t size) const;
    void PutMap() const;
    FieldWriter Element(std::size_t index) const;
    /// A new member; each name is put once.
    FieldWriter Member(std::string_view name) const;

private:
    nlohmann::ordered_json* value_;
};

/// Each original to its copy, while an object is being copied.
using CopyMap = std::unordered_map<const Entity*, Entity*>;

/// Specialise with `Read(T&, const FieldReader&)`. Add `Write(const T&, FieldWriter)` if the type has a JSON form, and
/// `Copy(T& to, const T& from, const CopyMap&)` if assignment is not enough.
template <class T>
struct FieldCodec;

template <class T>
void WriteField(const T& value, FieldWriter writer) {
    if constexpr (requires { FieldCodec<T>::Write(value, writer); }) FieldCodec<T>::Write(value, writer);
}

template <class T>
void CopyField(T& to, const T& from, const CopyMap& copies) {
    if constexpr (requires { FieldCodec<T>::Copy(to, from, copies); }) {
        FieldCodec<T>::Copy(to, from, copies);
    } else {
        to = from;
    }
}

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

/// What the Secret mark takes.
template <class T>
concept SecretType = std::same_as<T, std::string> || std::same_as<T, std::vector<std::string>> ||
    requires(const T& value, std::vector<std::string>& texts) {
    FieldCodec<T>::Texts(value, texts);
};

class Fields {
public:
    using ActionBody = std::function<void(const std::string& argument)>;

    /// Listing changes nothing, so a constant record may be listed for writing or copying from.
    template <class T>
    static Fields Of(const T& record) {
        Fields fields;
        const_cast<T&>(record).Describe(fields);
        return fields;
    }

    template <class T>
    void operator()(std::string_view name, T& value) {
        static constexpr Type type{
            [](void* field, const FieldReader& reader) { FieldCodec<T>::Read(*static_cast<T*>(field), reader); },
            [](const void* field, FieldWriter writer) { WriteField(*static_cast<const T*>(field), writer); },
            [](void* to, const void* from, const CopyMap& copies) {
                CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
            },
            // A record's own secrets are the list's too, so that one added to it later is never missed.
            [](const void* field, std::vector<std::string>& texts) {
                if constexpr (Record<T>) {
                    const std::vector<std::string> inner = Of(*static_cast<const T*>(field)).Secrets();
                    texts.insert(texts.end(), inner.begin(), inner.end());
                }
            }};
        fields_.push_back({name, &value, &type});
    }

    /// A field that no report may carry: a key, a token, a password. It is a text, a list of texts, or of a type whose
    /// codec gives its `Texts`; it is read, written and copied like any other.
    template <class T>
    requires SecretType<T>
    void Secret(std::string_view name, T& value) {
        (*this)(name, value);
        fields_.back().secrets = &SecretTexts<T>;
    }
    /// A secret that the record holds for the run and never reads, writes or copies, such as what a login hands out.
    template <class T>
    requires SecretType<T>
    void Withheld(std::string_view name, T& value) { withheld_.push_back({name, &value, nullptr, &SecretTexts<T>}); }
    /// What the secret and withheld fields hold now, each text of a list apart, and those of the records among the
    /// fields.
    std::vector<std::string> Secrets() const;

    /// An operation that templates and animation clips may call by name.
    void Action(std::string_view name, ActionBody body) { actions_.emplace_back(name, std::move(body)); }
    void Action(std::string_view name, std::function<void()> body);
    ActionBody FindAction(std::string_view name) const;

    /// The fields' names, in the order listed.
    std::vector<std::string_view> Names() const;
    /// Reads the field `name` from its value's JSON text, as it stands in a record's text. Throws FieldError naming the
    /// field, also for a value that no field of this build can hold. False when no field has that name.
    bool ReadMember(std::string_view name, std::string_view value, Match match) const;

    /// Both lists must describe the same type.
    void CopyFrom(const Fields& original, const CopyMap& copies) const;
    /// Copies the field `name` from a list of the same type.
    void CopyOne(std::string_view name, const Fields& original) const;
    /// Copies the fields whose names both lists have. Throws FieldError for one whose types differ.
    void CopyNamesakes(const Fields& source) const;

private:
    friend class FieldReader;
    friend class FieldWriter;

    struct Type {
        void (*read)(void*, const FieldReader&);
        void (*write)(const void*, FieldWriter);
        void (*copy)(void*, const void*, const CopyMap&);
        void (*innerSecrets)(const void*, std::vector<std::string>&);
    };
    struct Field {
        std::string_view name;
        void* address;
        const Type* type;
        void (*secrets)(const void*, std::vector<std::string>&) = nullptr;  ///< Set only for a secret.
    };

    template <class T>
    static void SecretTexts(const void* field, std::vector<std::string>& texts) {
        const T& secret = *static_cast<const T*>(field);
        if constexpr (std::same_as<T, std::string>) {
            texts.push_back(secret);
        } else if constexpr (std::same_as<T, std::vector<std::string>>) {
            texts.insert(texts.end(), secret.begin(), secret.end());
        } else {
            FieldCodec<T>::Texts(secret, texts);
        }
    }

    std::vector<Field> fields_;
    std::vector<Field> withheld_;
    std::vector<std::pair<std::string_view, ActionBody>> actions_;
};

std::string ToJson(const Fields& fields);
void FromJson(std::string_view text, const Fields& fields, Match match);

/// Compact JSON, with the members in the order of the fields.
template <Record T>
std::string ToJson(const T& record) {
    return ToJson(Fields::Of(record));
}

/// Throws FieldError for a text that is not JSON or does not fit.
template <Record T>
T FromJson(std::string_view text, Match match = Match::Loose) {
    T record{};
    FromJson(text, Fields::Of(record), match);
    return record;
}

template <>
struct FieldCodec<bool> {
    static void Read(bool& value, const FieldReader& reader) { value = reader.Bool(); }
    static void Write(bool value, FieldWriter writer) { writer.Put(value); }
};

template <std::integral T>
struct FieldCodec<T> {
    static_assert(std::in_range<std::int64_t>(std::numeric_limits<T>::max()));

    static void Read(T& value, const FieldReader& reader) {
        value = static_cast<T>(reader.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(T value, FieldWriter writer) { writer.Put(static_cast<std::int64_t>(value)); }
};

template <std::floating_point T>
struct FieldCodec<T> {
    static void Read(T& value, const FieldReader& reader) {
        const T number = static_cast<T>(reader.Number());
        if (!std::isfinite(number)) reader.Fail("is out of range");
        value = number;
    }
    static void Write(T value, FieldWriter writer) { writer.Put(value); }
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& value, const FieldReader& reader) { value = reader.Text(); }
    static void Write(const std::string& value, FieldWriter writer) { writer.Put(value); }
};

template <>
struct FieldCodec<Color> {
    static void Read(Color& value, const FieldReader& reader) { value = reader.Colour(); }
    static void Write(const Color& value, FieldWriter writer) { writer.Put(value); }
};

template <class E>
using EnumNames = std::vector<std::pair<std::string_view, E>>;

/// Written as its number. With `EnumNames<E> NamesOf(E)` declared beside it, it is read by name.
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void Read(E& value, const FieldReader& reader) {
        if constexpr (requires { NamesOf(value); }) {
            for (auto [name, member] : NamesOf(value)) {
                if (reader.IsText() ? reader.Text() == name : reader.Number() == static_cast<int>(member)) {
                    value = member;
                    return;
                }
            }
            reader.Fail("is none of the known choices");
        } else {
            value = static_cast<E>(reader.Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
    }
    static void Write(E value, FieldWriter writer) { writer.Put(static_cast<std::int64_t>(value)); }
};

/// A list of numbers, of which a 3D vector may leave out z; one bare number stands for all.
template <glm::length_t N, class T>
struct FieldCodec<glm::vec<N, T>> {
    static void Read(glm::vec<N, T>& value, const FieldReader& reader) {
        const auto numbers = reader.IsNumber() ? std::vector(N, reader) : reader.Elements();
        const auto count = static_cast<glm::length_t>(numbers.size());
        if (count != N && !(N == 3 && count == 2)) reader.Fail("must hold " + std::to_string(N) + " numbers");
        for (glm::length_t i = 0; i < count; ++i) FieldCodec<T>::Read(value[i], numbers[i]);
    }
    static void Write(const glm::vec<N, T>& value, FieldWriter writer) {
        writer.PutList(N);
        for (glm::length_t i = 0; i < N; ++i) WriteField(value[i], writer.Element(i));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, const FieldReader& reader) {
        const auto elements = reader.Elements();
        list.clear();
        for (const FieldReader& element : elements) FieldCodec<T>::Read(list.emplace_back(), element);
    }
    static void Write(const std::vector<T>& list, FieldWriter writer) {
        writer.PutList(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) WriteField(list[i], writer.Element(i));
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        to.clear();
        for (const T& element : from) CopyField(to.emplace_back(), element, copies);
    }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
    using Map = std::map<std::string, T>;

    static void Read(Map& map, const FieldReader& reader) {
        map.clear();
        for (const auto& [name, member] : reader.Members()) FieldCodec<T>::Read(map[name], member);
    }
    static void Write(const Map& map, FieldWriter writer) {
        writer.PutMap();
        for (const auto& [name, value] : map) WriteField(value, writer.Member(name));
    }
    static void Copy(Map& to, const Map& from, const CopyMap& copies) {
        to.clear();
        for (const auto& [name, value] : from) CopyField(to[name], value, copies);
    }
};

/// Absent is null.
template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const FieldReader& reader) {
        value.reset();
        if (!reader.IsNull()) FieldCodec<T>::Read(value.emplace(T{}), reader);
    }
    static void Write(const std::optional<T>& value, FieldWriter writer) {
        if (value) WriteField(*value, writer);
    }
};

template <Record T>
struct FieldCodec<T> {
    static void Read(T& record, const FieldReader& reader) { reader.Record(Fields::Of(record)); }
    static void Write(const T& record, FieldWriter writer) { writer.Put(Fields::Of(record)); }
    static void Copy(T& to, const T& from, const CopyMap& copies) { Fields::Of(to).CopyFrom(Fields::Of(from), copies); }
};

}  // namespace tessaline
