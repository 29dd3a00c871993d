/*
 * Passes calls and reads on to the members behind a reference, with Members as the one gate that
 * turns the use of null into a JavaError. TypeName answers for null instead, as error messages
 * need it.
 */
#include "engine/java/JavaObject.h"

#include <fmt/core.h>

#include "engine/java/JavaMembers.h"

namespace tessaline {

std::string JavaObject::TypeName() const {
    return members_ ? members_->TypeName() : "null";
}

const JavaMembers& JavaObject::Members(std::string_view wanted) const {
    if (!members_) throw JavaError(fmt::format("asked a null Java object for {}", wanted));
    return *members_;
}

JavaValue JavaObject::Invoke(std::string_view method, const JavaArguments& arguments) const {
    const JavaObject self = *this;  // The method may drop the last other reference to its object.
    return self.Members(method).Invoke(method, arguments);
}

JavaValue JavaObject::Read(std::string_view field) const {
    return Members(field).Read(field);
}

std::string JavaTypeName(const JavaValue& value) {
    // In the order of JavaValue's alternatives, whose index picks the name: an int has index 2.
    // Objects come last and name themselves.
    static constexpr const char* kPlainTypes[] = {"void", "boolean", "int", "double", "String", "long[]"};
    const auto* object = std::get_if<JavaObject>(&value);
    return object ? object->TypeName() : kPlainTypes[value.index()];
}

}  // namespace tessaline
