#include "framework/data/FieldFallback.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/scene/JsonMembers.h"

namespace tessaline {

std::size_t GroupSource(const std::vector<std::vector<FieldProblem::Kind>>& kinds) {
    const std::size_t texts = kinds.empty() ? 0 : kinds.front().size();
    const auto holds = [&](std::size_t text, bool whole) {
        bool some = false;
        for (const auto& field : kinds) {
            const FieldProblem::Kind kind = field[text];
            if (kind == FieldProblem::Damaged || kind == FieldProblem::NoRecord) return false;
            if (kind == FieldProblem::Missing && whole) return false;
            some |= kind == FieldProblem::None;
        }
        return some;
    };
    for (const bool whole : {true, false})
        for (std::size_t text = 0; text < texts; ++text)
            if (holds(text, whole)) return text;
    return texts;
}

FieldsByOrigin FromJsonByField(std::span<const std::string_view> texts, std::span<const Fields> perText,
                               const Fields& fields, const Fields& fallback, std::span<const FieldGroup> groups) {
    if (perText.size() != texts.size()) throw std::logic_error("each text needs a list of fields of its own");
    const std::vector<std::string_view> names = fields.Names();

    // Each text's members split once; a field's own value is parsed only when it is read, and no other value is.
    FieldsByOrigin result;
    std::vector<std::optional<std::vector<JsonMember>>> objects;
    std::size_t most = names.size();
    for (const std::string_view text : texts) {
        auto object = SplitObject(text);
        if (object) most += object->size();
        objects.push_back(std::move(object));
    }
    // A name stands for its field, or for the first text's member of another build that holds it.
    NameIndex taken(most);
    for (std::size_t i = 0; i < names.size(); ++i) taken.Add(names[i], i);
    std::vector<std::vector<const JsonMember*>> held;  // [text][field]
    for (const auto& object : objects) {
        std::vector<const JsonMember*>& members = held.emplace_back(names.size());
        if (!object) continue;
        for (const JsonMember& member : *object) {
            const auto [index, isNew] = taken.Add(member.name, names.size() + result.unknown.size());
            if (index < names.size()) {
                members[index] = &member;
            } else if (isNew) {
                // What another build wrote, kept as it stands.
                std::string& kept = result.unknown.emplace_back();
                kept.reserve(member.nameText.size() + 1 + member.value.size());
                kept.append(member.nameText).append(1, ':').append(member.value);
            }
        }
    }
    const auto readFrom = [&](std::size_t text, std::size_t field) {
        const JsonMember* member = held[text][field];
        if (!member) return FieldProblem{FieldProblem::Missing, fmt::format("field \"{}\" is missing", names[field])};
        try {
            perText[text].ReadMember(names[field], member->value, Match::Whole);
            return FieldProblem{FieldProblem::None, {}};
        } catch (const FieldError& error) {
            return FieldProblem{FieldProblem::Damaged, error.what()};
        }
    };

    // How each text holds each field: every text read once, into its own list.
    for (std::size_t i = 0; i < names.size(); ++i) {
        FieldOrigin& origin = result.origins.emplace_back(FieldOrigin{names[i], objects.size(), {}});
        for (std::size_t text = 0; text < objects.size(); ++text) {
            origin.problems.push_back(objects[text] ? readFrom(text, i)
                                                    : FieldProblem{FieldProblem::NoRecord, "it is not a record"});
        }
    }
    // Each field from the first text that holds it well.
    for (FieldOrigin& origin : result.origins) {
        for (std::size_t text = 0; text < objects.size() && origin.source == objects.size(); ++text)
            if (origin.problems[text].kind == FieldProblem::None) origin.source = text;
    }
    const auto originOf = [&](std::string_view name) {
        const auto found = std::ranges::find(result.origins, name, &FieldOrigin::field);
        if (found == result.origins.end())
            throw std::logic_error(fmt::format("there is no field \"{}\" to group", name));
        return found;
    };
    for (const FieldGroup& group : groups) {
        std::vector<std::vector<FieldProblem::Kind>> kinds;
        for (const std::string_view name : group) {
            std::vector<FieldProblem::Kind>& kind = kinds.emplace_back();
            for (const FieldProblem& problem : originOf(name)->problems) kind.push_back(problem.kind);
        }
        const std::size_t chosen = GroupSource(kinds);
        for (std::size_t member = 0; member < group.size(); ++member) {
            FieldOrigin& origin = *originOf(group[member]);
            origin.source =
                chosen < objects.size() && kinds[member][chosen] == FieldProblem::None ? chosen : objects.size();
            // A text passed over for the group: its good values go with the first field that it does not hold well.
            for (std::size_t text = 0; text < chosen; ++text) {
                const auto spoiler = std::ranges::find_if(kinds, [&](const std::vector<FieldProblem::Kind>& kind) {
                    return kind[text] != FieldProblem::None;
                });
                if (kinds[member][text] == FieldProblem::None && spoiler != kinds.end()) {
                    origin.problems[text] = {
                        FieldProblem::WithItsGroup,
                        fmt::format("field \"{}\" goes with field \"{}\", which is missing or damaged", origin.field,
                                    group[spoiler - kinds.begin()])};
                }
            }
        }
    }
    for (const FieldOrigin& origin : result.origins)
        fields.CopyOne(origin.field, origin.source < objects.size() ? perText[origin.source] : fallback);
    return result;
}

}  // namespace tessaline
