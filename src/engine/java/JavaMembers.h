#pragma once

#include <functional>
#include <map>
#include <utility>

#include "engine/java/JavaObject.h"

namespace tessaline {

/// The methods and fields of one Java object, or the static ones of a class. List them all before handing it out:
/// from then on it is read from any thread, without a lock.
class JavaMembers {
public:
    explicit JavaMembers(std::string typeName) : typeName_(std::move(typeName)) {}

    const std::string& TypeName() const { return typeName_; }

    /// The parameters of `body`, a lambda, are the method's signature, and tell overloads apart. Each is a type of
    /// JavaValue, or derives from JavaObject and narrows it with `static bool Admits(const JavaObject&)`.
    template <class Body>
    void Method(std::string name, Body body) {
        methods_.emplace(std::move(name), MakeOverload(std::function(std::move(body))));
    }
    /// `read` gives the field's value whenever it is asked for.
    void Field(std::string name, std::function<JavaValue()> read) { fields_[std::move(name)] = std::move(read); }

    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) const;
    JavaValue Read(std::string_view field) const;

    /// Hears of every call that has found its method, before the method runs.
    std::function<void(std::string_view method, const JavaArguments& arguments)> beforeCall;

private:
    struct Overload {
        std::vector<bool (*)(const JavaValue&)> parameters;
        std::function<JavaValue(const JavaArguments&)> body;

        bool Takes(const JavaArguments& arguments) const;
    };

    template <class Result, class... Params>
    static Overload MakeOverload(std::function<Result(Params...)> body) {
        return {{&JavaFits<std::decay_t<Params>>...}, [body = std::move(body)](const JavaArguments& arguments) {
                    return Apply(body, arguments, std::index_sequence_for<Params...>());
                }};
    }

    template <class Result, class... Params, std::size_t... I>
    static JavaValue Apply(const std::function<Result(Params...)>& body, const JavaArguments& arguments,
                           std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Result>) {
            body(JavaCast<std::decay_t<Params>>(arguments[I], "the caller")...);
            return {};
        } else {
            return body(JavaCast<std::decay_t<Params>>(arguments[I], "the caller")...);
        }
    }

    std::string typeName_;
    std::multimap<std::string, Overload, std::less<>> methods_;
    std::map<std::string, std::function<JavaValue()>, std::less<>> fields_;
};

/// The base of our own objects that implement a Java interface. Hold one by std::shared_ptr, which converts to a
/// JavaObject; Java keeps it for as long as it likes and calls it on any thread.
class JavaProxy : public JavaMembers {
public:
    JavaProxy(const JavaProxy&) = delete;

protected:
    explicit JavaProxy(std::string interfaceName) : JavaMembers(std::move(interfaceName)) {}

    /// Lets Java call a member function under `name`.
    template <class Self, class... Params>
    void Implement(std::string name, void (Self::*method)(Params...) const) {
        Method(std::move(name), [this, method](Params... values) { (static_cast<Self*>(this)->*method)(values...); });
    }
};

}  // namespace tessaline
