/*
 * Finds the method or field that a name stands for and runs it, or throws a JavaError that names
 * the type and what was asked of it.
 */
#include "engine/java/JavaMembers.h"

#include <fmt/core.h>

#include <algorithm>

namespace tessaline {
namespace {

std::string TypeList(const JavaArguments& arguments) {
    std::string list;
    for (const JavaValue& argument : arguments) list += (list.empty() ? "" : ", ") + JavaTypeName(argument);
    return list;
}

}  // namespace

bool JavaMembers::Overload::Takes(const JavaArguments& arguments) const {
    // Ranges of different lengths are never equal, so the number of arguments has to match too.
    return std::ranges::equal(parameters, arguments, [](auto fits, const JavaValue& value) { return fits(value); });
}

JavaValue JavaMembers::Invoke(std::string_view method, const JavaArguments& arguments) const {
    // Overloads of one name keep the order in which they were added, and the first that fits is
    // called.
    for (auto [entry, end] = methods_.equal_range(method); entry != end; ++entry) {
        if (!entry->second.Takes(arguments)) continue;
        if (beforeCall) beforeCall(method, arguments);
        return entry->second.body(arguments);
    }
    throw JavaError(fmt::format("{} has no method {}({})", typeName_, method, TypeList(arguments)));
}

JavaValue JavaMembers::Read(std::string_view field) const {
    const auto entry = fields_.find(field);
    if (entry == fields_.end()) throw JavaError(fmt::format("{} has no field {}", typeName_, field));
    return entry->second();
}

}  // namespace tessaline
