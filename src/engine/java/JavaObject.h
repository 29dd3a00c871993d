#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessaline {

class JavaMembers;
class JavaObject;

/// What crosses the bridge: nothing (void), boolean, int, double, String, long[], or an object, which may be null.
using JavaValue = std::variant<std::monostate, bool, int, double, std::string, std::vector<std::int64_t>, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

/// An unknown class, member or signature, a result of another type than asked for, or the use of null.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A reference to an object on the Java side or to a proxy, or null. Any thread may use one. What a method throws
/// reaches its caller unchanged.
class JavaObject {
public:
    JavaObject() = default;
    template <std::derived_from<JavaMembers> T>
    JavaObject(std::shared_ptr<T> members) : members_(std::move(members)) {}

    explicit operator bool() const { return members_ != nullptr; }
    bool operator==(const JavaObject&) const = default;

    /// The name of its class, or of the interface that a proxy implements; "null" for null.
    std::string TypeName() const;

    /// Calls the method of that name whose parameters fit the arguments.
    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... arguments) const;
    template <class T = JavaObject>
    T Get(std::string_view field) const;

private:
    const JavaMembers& Members(std::string_view wanted) const;
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) const;
    JavaValue Read(std::string_view field) const;

    std::shared_ptr<const JavaMembers> members_;
};

/// As Java writes it: "boolean", "long[]", a class name.
std::string JavaTypeName(const JavaValue& value);

/// Whether `value` may be taken as a `T`. A null String is taken as an empty text.
template <class T>
bool JavaFits(const JavaValue& value) {
    const auto* object = std::get_if<JavaObject>(&value);
    if constexpr (requires { T::Admits(*object); }) {
        return object && T::Admits(*object);
    } else {
        return std::holds_alternative<T>(value) || (std::same_as<T, std::string> && object && !*object);
    }
}

/// `source` names the method or field for the error.
template <class T>
T JavaCast(const JavaValue& value, std::string_view source) {
    if (!JavaFits<T>(value)) throw JavaError(std::string(source) + " gave an unexpected " + JavaTypeName(value));
    if constexpr (std::derived_from<T, JavaObject>) {
        return T{std::get<JavaObject>(value)};
    } else {
        return std::holds_alternative<T>(value) ? std::get<T>(value) : T();
    }
}

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, const Args&... arguments) const {
    [[maybe_unused]] const JavaValue result = Invoke(method, {JavaValue(arguments)...});
    if constexpr (!std::is_void_v<Result>) return JavaCast<Result>(result, method);
}

template <class T>
T JavaObject::Get(std::string_view field) const {
    return JavaCast<T>(Read(field), field);
}

}  // namespace tessaline
