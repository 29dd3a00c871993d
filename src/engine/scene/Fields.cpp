#include "engine/scene/Fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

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

std::vector<std::string> Fields::Secrets() const {
    std::vector<std::string> texts;
    for (const Field& field : fields_) {
        if (field.secrets) field.secrets(field.address, texts);
        field.type->innerSecrets(field.address, texts);
    }
    for (const Field& field : withheld_) field.secrets(field.address, texts);
    return texts;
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
    FieldsByOrigin result;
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

    // How each text holds each field: every text read once, into its own list.
    for (std::size_t i = 0; i < fields.fields_.size(); ++i) {
        FieldOrigin& origin = result.origins.emplace_back(FieldOrigin{fields.fields_[i].name, objects.size(), {}});
        for (std::size_t text = 0; text < objects.size(); ++text) {
            origin.problems.push_back(objects[text].is_object()
                                          ? readFrom(perText[text].fields_.at(i), objects[text])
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
            std::vector<FieldProblem::Kind>& held = kinds.emplace_back();
            for (const FieldProblem& problem : originOf(name)->problems) held.push_back(problem.kind);
        }
        const std::size_t chosen = GroupSource(kinds);
        for (std::size_t member = 0; member < group.size(); ++member) {
            FieldOrigin& origin = *originOf(group[member]);
            origin.source =
                chosen < objects.size() && kinds[member][chosen] == FieldProblem::None ? chosen : objects.size();
            // A text passed over for the group: its good values go with the first field that it does not hold well.
            for (std::size_t text = 0; text < chosen; ++text) {
                const auto spoiler = std::ranges::find_if(kinds, [&](const std::vector<FieldProblem::Kind>& held) {
                    return held[text] != FieldProblem::None;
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
    for (std::size_t i = 0; i < result.origins.size(); ++i) {
        const std::size_t source = result.origins[i].source;
        const Fields& from = source < objects.size() ? perText[source] : fallback;
        fields.fields_[i].type->copy(fields.fields_[i].address, from.fields_.at(i).address, {});
    }
    // What another build wrote, kept as it stands.
    std::set<std::string> taken;
    for (const Fields::Field& field : fields.fields_) taken.emplace(field.name);
    for (const Json& object : objects) {
        if (!object.is_object()) continue;
        for (const auto& [name, value] : object.items()) {
            if (!taken.insert(name).second) continue;
            result.unknown.push_back(Json(name).dump() + ":" +
                                     value.dump(-1, ' ', false, Json::error_handler_t::replace));
        }
    }
    return result;
}

}  // namespace tessaline
