#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"

// How SaveFiles reads a record field by field: each field from the first file that holds it well.

namespace tessaline {

/// Why FromJsonByField passed over one text's value of a field.
struct FieldProblem {
    enum Kind {
        None,          ///< It was not: the value reads well.
        NoRecord,      ///< The text is not one JSON object.
        Missing,       ///< The object has no such member.
        Damaged,       ///< The member holds a value that does not fit, or that this build cannot hold.
        WithItsGroup,  ///< The value reads, but another field of its group does not.
    } kind;
    std::string text;
};

/// Where FromJsonByField took a field from.
struct FieldOrigin {
    std::string_view field;
    std::size_t source;                  ///< The index of the text; the number of texts for the fallback.
    std::vector<FieldProblem> problems;  ///< How each text holds the field.
};

/// Fields that only make sense together, by name.
using FieldGroup = std::vector<std::string_view>;

struct FieldsByOrigin {
    std::vector<FieldOrigin> origins;
    /// The members that no field reads, as `"name":value,"name":value` in the bytes each was written in, from the first
    /// text that holds it and in that text's order. Whatever a value holds, it costs only itself.
    std::string unknown;
};

/// The text that a group's fields all come from, given how each text holds each of them (`kinds[field][text]`): the
/// first that holds all of them well, else the first that holds some of them and damages none. The number of texts
/// for none.
std::size_t GroupSource(const std::vector<std::vector<FieldProblem::Kind>>& kinds);

/// Reads each field from the first of `texts` that holds a well-typed value for it, and copies the others from
/// `fallback`, a list of the same type. A text that is not one JSON object holds no field. The fields of a group come
/// from one text (GroupSource), or all from `fallback`. Each text is read once, into the list of its own in `perText`,
/// in time that grows with the text's length alone.
FieldsByOrigin FromJsonByField(std::span<const std::string_view> texts, std::span<const Fields> perText,
                               const Fields& fields, const Fields& fallback, std::span<const FieldGroup> groups = {});

}  // namespace tessaline
