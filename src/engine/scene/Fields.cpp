/*
 * Reads, writes and copies records through a list of fields, each joining a name and an address to
 * a type whose functions work on that address. A FieldReader walks parsed JSON and gives each
 * child a longer path, so that an error can name the exact place; a FieldWriter fills a JSON tree
 * in place. FromJson scans the text first and parses only the members that have a field, while
 * Record takes a tree that is already parsed.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/scene/JsonMembers.h"
#include "engine/scene/SceneObject.h"

namespace tessaline {

using Json = nlohmann::ordered_json;

// Keeps only a pointer to the JSON, as do the readers made by Elements and Members, so the tree
// must outlive them.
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
    // An unsigned number above the signed range turns negative when read as int64:
    // 18446744073709551615 becomes -1, which a minimum of -1 would let through.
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
    // The list's size before the append is the index of the element being added, so the third one
    // under "items" gets the path "items[2]".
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

// Members are read in the order of the JSON, not of the fields. An unknown one is an error only
// under Match::Known, and a lacking one only under Match::Whole; fields read before the error keep
// their new values.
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

// A path under "Prefabs/" yields the root of a loaded template. Other paths are looked up from the
// origin, so without an origin they fail.
SceneObject& FieldReader::Object() const {
    const std::string path = Text();
    if (path.starts_with("Prefabs/")) {
        if (const auto found = Resources::Load<Template>(path)) return found->Root();
    } else if (origin_) {
        // A leading slash climbs to the topmost parent first, and the path is then looked up from
        // there, slash included.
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

// Text that is not JSON, such as that of a NaN or an infinity, is discarded by the parse without
// an exception and becomes null.
void FieldWriter::Put(float value) const {
    // By way of its shortest text, so that 0.7f is written 0.7 and not 0.699999988.
    *value_ = Json::parse(fmt::format("{}", value), nullptr, false);
    if (value_->is_discarded()) *value_ = nullptr;
    // A whole value such as 2.0f may print as "2" and parse as an integer; this keeps it a
    // floating-point number in the tree.
    if (value_->is_number_integer()) *value_ = value_->get<double>();
}

void FieldWriter::Put(const Color& value) const {
    // Shares outside 0 to 1 are clamped first, so each takes exactly two hex digits: 0.5 gives
    // 127.5, rounds to 128 and prints as 80.
    const auto byte = [](float share) { return std::lround(std::clamp(share, 0.f, 1.f) * 255); };
    *value_ = fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

void FieldWriter::Put(const Fields& record) const {
    // Done before the loop so that a record without fields comes out as an empty object and not as
    // null.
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
    // A record or a map puts each name once: appending it spares a look along every member before it.
    if (value_->is_null()) *value_ = Json::object();
    // The writer points into the object's own storage, which the next append may move. Finish
    // writing one member before asking for another.
    return FieldWriter(value_->get_ref<Json::object_t&>().emplace_back(std::string(name), nullptr).second);
}

void Fields::Action(std::string_view name, std::function<void()> body) {
    // Wraps the body in the form that takes an argument, and drops that argument when called.
    Action(name, [body = std::move(body)](const std::string&) { body(); });
}

Fields::ActionBody Fields::FindAction(std::string_view name) const {
    for (const auto& [candidate, body] : actions_)
        if (candidate == name) return body;
    // An empty function stands for an unknown name, so test the result before calling it.
    return nullptr;
}

// Gathers from three places: a field's own secrets function, which may be absent, the secrets
// inside its value, and the withheld fields. The last must have a secrets function, as it is
// called without a test.
std::vector<std::string> Fields::Secrets() const {
    std::vector<std::string> texts;
    for (const Field& field : fields_) {
        if (field.secrets) field.secrets(field.address, texts);
        field.type->innerSecrets(field.address, texts);
    }
    for (const Field& field : withheld_) field.secrets(field.address, texts);
    return texts;
}

// Keeps the order of the fields, so a position in this list is also a position among them;
// FromJson relies on one such index for both name and presence.
std::vector<std::string_view> Fields::Names() const {
    std::vector<std::string_view> names;
    names.reserve(fields_.size());
    for (const Field& field : fields_) names.push_back(field.name);
    return names;
}

bool Fields::ReadMember(std::string_view name, std::string_view value, Match match) const {
    const auto field = std::ranges::find(fields_, name, &Field::name);
    if (field == fields_.end()) return false;
    std::string path(name);
    const Json json = ParseOrdered(value, fmt::format("field \"{}\"", path));
    // There is no origin object here, so a reference to a scene object resolves only if it starts
    // with "Prefabs/".
    field->type->read(field->address, FieldReader(json, match, nullptr, std::move(path)));
    return true;
}

// Both fields must share the very same type entry, since the copy function gets bare addresses and
// cannot check what lies there.
void Fields::CopyOne(std::string_view name, const Fields& original) const {
    const auto field = std::ranges::find(fields_, name, &Field::name);
    const auto from = std::ranges::find(original.fields_, name, &Field::name);
    if (field == fields_.end() || from == original.fields_.end() || field->type != from->type)
        throw std::logic_error(fmt::format("field \"{}\" is not in both lists", name));
    field->type->copy(field->address, from->address, {});
}

// Pairs fields by position, without comparing names or types, so both lists must describe the same
// record in the same order. A shorter original throws from at() after the earlier fields have been
// copied.
void Fields::CopyFrom(const Fields& original, const CopyMap& copies) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i].type->copy(fields_[i].address, original.fields_.at(i).address, copies);
}

void Fields::CopyNamesakes(const Fields& source) const {
    for (const Field& from : source.fields_) {
        const auto to = std::ranges::find(fields_, from.name, &Field::name);
        // Fields without a namesake are left alone, and so is one that both lists hold at the same
        // address, where a copy would be onto itself.
        if (to == fields_.end() || to->address == from.address) continue;
        if (to->type != from.type) throw FieldError(fmt::format("field \"{}\" is of another type", from.name));
        to->type->copy(to->address, from.address, {});
    }
}

std::string ToJson(const Fields& fields) {
    Json json;
    FieldWriter(json).Put(fields);
    // Writes a single line. Bytes that are not valid UTF-8 are replaced instead of making the dump
    // throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void FromJson(std::string_view text, const Fields& fields, Match match) {
    const std::vector<std::string_view> names = fields.Names();
    NameIndex field(names.size());
    for (const std::string_view name : names) field.Add(name);
    // Only the fields' own members are kept, and read once the whole text is known to be one object.
    std::vector<std::pair<std::size_t, std::string_view>> known;
    // Kept apart from the name, because a member's name may itself be empty.
    bool anyUnknown = false;
    std::string unknown;  // The name of the first member that no field reads.
    MemberReader reader(text);
    while (const JsonMember* member = reader.Next()) {
        // An unknown name gets an index just past the end: with three fields it becomes 3, which
        // fails the test and leads to the branch below.
        if (const std::size_t index = field.Find(member->name).value_or(names.size()); index < names.size()) {
            known.emplace_back(index, member->value);
        } else if (!anyUnknown) {
            anyUnknown = true;
            unknown = member->name;
        }
    }
    // What is no object gets the parse's own word for it.
    if (!reader.IsObject()) return FieldReader(ParseOrdered(text, "the text"), match).Record(fields);
    // Marks which fields the text gave, for the check under Match::Whole at the end.
    std::vector<bool> present(names.size());
    for (const auto& [index, value] : known) {
        fields.ReadMember(names[index], value, match);  // A name written twice: the last one stays.
        present[index] = true;
    }
    // Comes after the known members have been read, so a bad value among them is reported before
    // an unknown name, and the fields already hold what was read.
    if (anyUnknown && match == Match::Known) throw FieldError(fmt::format("field \"{}\" is unknown", unknown));
    if (match != Match::Whole) return;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!present[i]) throw FieldError(fmt::format("the record lacks \"{}\"", names[i]));
}

}  // namespace tessaline
