#include "framework/data/FieldFallback.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/scene/JsonMembers.h"

namespace tessaline {
namespace {

/// What another build wrote, as `"name":value,"name":value` in the bytes each member was written in. Members that stand
/// so side by side in their text are copied in one piece.
class KeptMembers {
public:
    void Add(std::string_view nameText, std::string_view value) {
        const char* start = nameText.data();
        const bool compact = value.data() == start + nameText.size() + 1;
        // One character between two members is their comma.
        if (compact && !run_.empty() && start == run_.data() + run_.size() + 1) {
            run_ = {run_.data(), static_cast<std::size_t>(value.data() + value.size() - run_.data())};
            return;
        }
        Flush();
        if (compact) {
            run_ = {start, nameText.size() + 1 + value.size()};
        } else {
            Separate().append(nameText).append(1, ':').append(value);
        }
    }

    std::size_t Size() {
        Flush();
        return text_.size();
    }

    void Truncate(std::size_t size) {
        Flush();
        text_.resize(size);
    }

    std::string Take() {
        Flush();
        return std::move(text_);
    }

private:
    std::string& Separate() { return text_.empty() ? text_ : text_ += ','; }

    void Flush() {
        if (!run_.empty()) Separate().append(run_);
        run_ = {};
    }

    std::string text_;
    std::string_view run_;  ///< Members not yet copied.
};

}  // namespace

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

    // Each text's members read once, with one index for every name: a field's, or the member of another build's
    // that first held it. A field's own value is parsed only when it is read, and no other value is.
    FieldsByOrigin result;
    NameIndex taken(names.size());
    for (const std::string_view name : names) taken.Add(name);
    std::deque<std::string> escaped;  // The names that are not written as they read, which the index views.
    const auto add = [&](const JsonMember& member) {
        if (member.name.data() != member.nameText.data() + 1) return taken.Add(escaped.emplace_back(member.name));
        return taken.Add(member.name);
    };
    KeptMembers kept;
    std::vector<bool> isRecord;
    std::vector<std::vector<std::string_view>> held;  // [text][field]: the value as written.
    for (const std::string_view text : texts) {
        std::vector<std::string_view>& values = held.emplace_back(names.size());
        // A name first held by an earlier text keeps that text's value; this text's own are numbered from here.
        const std::size_t own = taken.Size(), keptBefore = kept.Size();
        bool writtenTwice = false;
        MemberReader reader(text);
        while (const JsonMember* member = reader.Next()) {
            const auto [index, isNew] = add(*member);
            if (index < names.size()) {
                values[index] = member->value;  // A name written twice: the last value stays.
            } else if (isNew) {
                kept.Add(member->nameText, member->value);
            } else {
                writtenTwice |= index >= own;
            }
        }
        isRecord.push_back(reader.IsObject());
        if (!isRecord.back()) {
            // Nothing is taken from a text that turns out to be no object.
            values.assign(names.size(), {});
            kept.Truncate(keptBefore);
            taken.Truncate(own);
        } else if (writtenTwice) {
            // Seldom: read again, each member of its own with its last value in the place of its first.
            std::vector<std::pair<std::string_view, std::string_view>> members(taken.Size() - own);
            MemberReader again(text);
            while (const JsonMember* member = again.Next())
                if (const std::size_t index = *taken.Find(member->name); index >= own)
                    members[index - own] = {member->nameText, member->value};
            kept.Truncate(keptBefore);
            for (const auto& [nameText, value] : members) kept.Add(nameText, value);
        }
    }
    result.unknown = kept.Take();
    const auto readFrom = [&](std::size_t text, std::size_t field) {
        const std::string_view value = held[text][field];
        if (value.empty())
            return FieldProblem{FieldProblem::Missing, fmt::format("field \"{}\" is missing", names[field])};
        try {
            perText[text].ReadMember(names[field], value, Match::Whole);
            return FieldProblem{FieldProblem::None, {}};
        } catch (const FieldError& error) {
            return FieldProblem{FieldProblem::Damaged, error.what()};
        }
    };

    // How each text holds each field: every text read once, into its own list.
    for (std::size_t i = 0; i < names.size(); ++i) {
        FieldOrigin& origin = result.origins.emplace_back(FieldOrigin{names[i], texts.size(), {}});
        for (std::size_t text = 0; text < texts.size(); ++text) {
            origin.problems.push_back(isRecord[text] ? readFrom(text, i)
                                                     : FieldProblem{FieldProblem::NoRecord, "it is not a record"});
        }
    }
    // Each field from the first text that holds it well.
    for (FieldOrigin& origin : result.origins) {
        for (std::size_t text = 0; text < texts.size() && origin.source == texts.size(); ++text)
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
                chosen < texts.size() && kinds[member][chosen] == FieldProblem::None ? chosen : texts.size();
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
        fields.CopyOne(origin.field, origin.source < texts.size() ? perText[origin.source] : fallback);
    return result;
}

}  // namespace tessaline
