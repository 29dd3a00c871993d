#include "engine/scene/Fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"

namespace tessaline {

using Json = nlohmann::ordered_json;

FieldReader::FieldReader(const Json& value, Match match, SceneObject* origin, std::string path)
    : value_(&value), match_(match), origin_(origin), path_(std::move(path)) {}

bool FieldReader::IsNull() const {
    return value_->is_null();
}
bool FieldReader::IsNumber() const {
    return value_->is_number();
}
bool FieldReader::IsText() const {
    return value_->is_string();
}

bool FieldReader::Bool() const {
    if (!value_->is_boolean()) Fail("must be true or false");
    return value_->get<bool>();
}

std::int64_t FieldReader::Integer(std::int64_t min, std::int64_t max) const {
    if (!value_->is_number_integer()) Fail("must be a whole number");
    const auto number = value_->get<std::int64_t>();
    const bool wrapped = value_->is_number_unsigned() && number < 0;
    if (wrapped || number < min || number > max) Fail("is out of range");
    return number;
}

double FieldReader::Number() const {
    if (!IsNumber()) Fail("must be a number");
    return value_->get<double>();
}

std::string FieldReader::Text() const {
    if (!IsText()) Fail("must be a text");
    return value_->get<std::string>();
}

Color FieldReader::Colour() const {
    const auto color = ParseColor(Text());
    if (!color) Fail("must be a colour, #RRGGBB or #RRGGBBAA");
    return *color;
}

std::vector<FieldReader> FieldReader::Elements() const {
    if (!value_->is_array()) Fail("must be a list");
    std::vector<FieldReader> elements;
    for (const Json& element : *value_)
        elements.emplace_back(element, match_, origin_, fmt::format("{}[{}]", path_, elements.size()));
    return elements;
}

std::vector<std::pair<std::string, FieldReader>> FieldReader::Members() const {
    if (!value_->is_object()) Fail("must be an object");
    std::vector<std::pair<std::string, FieldReader>> members;
    for (const auto& [name, member] : value_->items())
        members.emplace_back(name, FieldReader(member, match_, origin_, path_.empty() ? name : path_ + "." + name));
    return members;
}

void FieldReader::Record(const Fields& fields) const {
    for (const auto& [name, member] : Members()) {
        const auto field = std::ranges::find(fields.fields_, name, &Fields::Field::name);
        if (field != fields.fields_.end()) {
            field->type->read(field->address, member);
        } else if (match_ == Match::Known) {
            member.Fail("is unknown");
        }
    }
    if (match_ != Match::Whole) return;
    for (const auto& field : fields.fields_)
        if (!value_->contains(field.name)) Fail(fmt::format("lacks \"{}\"", field.name));
}

SceneObject& FieldReader::Object() const {
    const std::string path = Text();
    if (path.starts_with("Prefabs/")) {
        if (const auto found = Resources::Load<Template>(path)) return found->Root();
    } else if (origin_) {
        SceneObject* start = origin_;
        while (path.starts_with('/') && start->Parent()) start = start->Parent().Get();
        if (const auto found = start->Find(path)) return *found;
    }
    Fail(fmt::format("refers to \"{}\", which does not exist", path));
}

void FieldReader::Fail(std::string_view problem) const {
    throw FieldError(path_.empty() ? fmt::format("the record {}", problem)
                                   : fmt::format("field \"{}\" {}", path_, problem));
}

void FieldWriter::Put(bool value) const {
    *value_ = value;
}
void FieldWriter::Put(std::int64_t value) const {
    *value_ = value;
}
void FieldWriter::Put(double value) const {
    *value_ = value;
}
void FieldWriter::Put(const std::string& value) const {
    *value_ = value;
}

void FieldWriter::Put(float value) const {
    // By way of its shortest text, so that 0.7f is written 0.7 and not 0.699999988.
    *value_ = Json::parse(fmt::format("{}", value), nullptr, false);
    if (value_->is_discarded()) *value_ = nullptr;
    if (value_->is_number_integer()) *value_ = value_->get<double>();
}

void FieldWriter::Put(const Color& value) const {
    const auto byte = [](float share) { return std::lround(std::clamp(share, 0.f, 1.f) * 255); };
    *value_ = fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

void FieldWriter::Put(const Fields& record) const {
    PutMap();
    for (const auto& field : record.fields_) field.type->write(field.address, Member(field.name));
}

void FieldWriter::PutList(std::size_t size) const {
    *value_ = Json::array_t(size);
}
void FieldWriter::PutMap() const {
    *value_ = Json::object();
}
FieldWriter FieldWriter::Element(std::size_t index) const {
    return FieldWriter((*value_)[index]);
}
FieldWriter FieldWriter::Member(std::string_view name) const {
    return FieldWriter((*value_)[std::string(name)]);
}

void Fields::Action(std::string_view name, std::function<void()> body) {
    Action(name, [body = std::move(body)](const std::string&) { body(); });
}

Fields::ActionBody Fields::FindAction(std::string_view name) const {
    for (const auto& [candidate, body] : actions_)
        if (candidate == name) return body;
    return nullptr;
}

void Fields::CopyFrom(const Fields& original, const CopyMap& copies) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i].type->copy(fields_[i].address, original.fields_.at(i).address, copies);
}

void Fields::CopyNamesakes(const Fields& source) const {
    for (const Field& from : source.fields_) {
        const auto to = std::ranges::find(fields_, from.name, &Field::name);
        if (to == fields_.end() || to->address == from.address) continue;
        if (to->type != from.type) throw FieldError(fmt::format("field \"{}\" is of another type", from.name));
        to->type->copy(to->address, from.address, {});
    }
}

std::string ToJson(const Fields& fields) {
    Json json;
    FieldWriter(json).Put(fields);
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

Json Parse(std::string_view text) {
    // An ordered object copies its members as it grows, and copying recurses: bound the depth.
    constexpr int kDeepest = 64;
    const auto shallow = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > kDeepest) throw FieldError("the text is nested too deeply");
        return true;
    };
    Json json = Json::parse(text, shallow, false);
    if (json.is_discarded()) throw FieldError("the text is not JSON");
    return json;
}

}  // namespace

void FromJson(std::string_view text, const Fields& fields, Match match) {
    FieldReader(Parse(text), match).Record(fields);
}

std::vector<FieldOrigin> FromJsonByField(std::span<const std::string_view> texts, const Fields& fields,
                                         const Fields& fallback, std::span<const FieldGroup> groups) {
    std::vector<Json> objects;
    for (const std::string_view text : texts) {
        try {
            objects.push_back(Parse(text));
        } catch (const FieldError&) {
            objects.emplace_back();
        }
    }
    const auto readFrom = [&](const Fields::Field& field, const Json& object) {
        const auto member = object.find(std::string(field.name));
        if (member == object.end())
            return FieldProblem{FieldProblem::Missing, fmt::format("field \"{}\" is missing", field.name)};
        try {
            field.type->read(field.address, FieldReader(*member, Match::Whole, nullptr, std::string(field.name)));
            return FieldProblem{FieldProblem::None, {}};
        } catch (const FieldError& error) {
            return FieldProblem{FieldProblem::Damaged, error.what()};
        }
    };

    // How each text holds each field, by trying them all.
    std::vector<FieldOrigin> origins;
    for (const Fields::Field& field : fields.fields_) {
        FieldOrigin& origin = origins.emplace_back(FieldOrigin{field.name, objects.size(), {}});
        for (const Json& object : objects) {
            origin.problems.push_back(object.is_object() ? readFrom(field, object)
                                                         : FieldProblem{FieldProblem::NoRecord, "it is not a record"});
        }
    }
    const auto originOf = [&](std::string_view name) {
        const auto found = std::ranges::find(origins, name, &FieldOrigin::field);
        if (found == origins.end()) throw std::logic_error(fmt::format("there is no field \"{}\" to group", name));
        return found;
    };
    // Each field from the first text that holds it well.
    for (FieldOrigin& origin : origins) {
        for (std::size_t source = 0; source < objects.size() && origin.source == objects.size(); ++source)
            if (origin.problems[source].kind == FieldProblem::None) origin.source = source;
    }
    // A group's from the first text that holds all of it well, else from the first that holds some of it and damages
    // none, its missing fields taking the fallback's values.
    for (const FieldGroup& group : groups) {
        const auto holds = [&](std::size_t source, bool whole) {
            bool some = false;
            for (const std::string_view name : group) {
                const FieldProblem::Kind kind = originOf(name)->problems[source].kind;
                if (kind == FieldProblem::Damaged || kind == FieldProblem::NoRecord) return false;
                if (kind == FieldProblem::Missing && whole) return false;
                some |= kind == FieldProblem::None;
            }
            return some;
        };
        std::size_t chosen = objects.size();
        for (const bool whole : {true, false})
            for (std::size_t source = 0; source < objects.size() && chosen == objects.size(); ++source)
                if (holds(source, whole)) chosen = source;
        for (const std::string_view name : group) {
            FieldOrigin& origin = *originOf(name);
            origin.source =
                chosen < objects.size() && origin.problems[chosen].kind == FieldProblem::None ? chosen : objects.size();
            for (std::size_t source = 0; source < chosen; ++source) {
                const auto spoiler = std::ranges::find_if(group, [&](std::string_view other) {
                    return originOf(other)->problems[source].kind != FieldProblem::None;
                });
                if (origin.problems[source].kind == FieldProblem::None && spoiler != group.end()) {
                    origin.problems[source] = {
                        FieldProblem::WithItsGroup,
                        fmt::format("field \"{}\" goes with field \"{}\", which is missing or damaged", origin.field,
                                    *spoiler)};
                }
            }
        }
    }
    // The last read of a field was from the last text: read it again from its own, or copy the fallback.
    for (std::size_t i = 0; i < origins.size(); ++i) {
        const Fields::Field& field = fields.fields_[i];
        if (origins[i].source < objects.size()) {
            readFrom(field, objects[origins[i].source]);
        } else {
            field.type->copy(field.address, fallback.fields_.at(i).address, {});
        }
    }
    return origins;
}

}  // namespace tessaline
