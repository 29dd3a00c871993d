/*
 * Reads JSON text in two ways: member by member as checked slices of the text, or whole as a
 * parsed tree. MemberReader walks one object by driving a JsonScanner, whose single position moves
 * forward over names and values, so malformed text shows only once the walk reaches it. NameIndex
 * is a separate hash table that numbers names in the order they are added. ParseOrdered hands the
 * text to the library's event parser, and OrderedBuilder turns those events into the tree. The
 * scanning side reports failure by return value or state, while ParseOrdered throws FieldError.
 */
#include "engine/scene/JsonMembers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/scene/Fields.h"

namespace tessaline {
namespace {

using Json = nlohmann::ordered_json;

// The lead byte carries the highest bits and each later byte six more: U+20AC takes the third
// branch and becomes E2 82 AC. Surrogates are not looked for here, as Escape has already joined or
// refused them.
void AppendUtf8(std::string& out, char32_t point) {
    const auto add = [&out](char32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (point < 0x80) {
        add(point);
    } else if (point < 0x800) {
        add(0xC0 | point >> 6), add(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        add(0xE0 | point >> 12), add(0x80 | (point >> 6 & 0x3F)), add(0x80 | (point & 0x3F));
    } else {
        add(0xF0 | point >> 18), add(0x80 | (point >> 12 & 0x3F)), add(0x80 | (point >> 6 & 0x3F));
        add(0x80 | (point & 0x3F));
    }
}

/// Builds the value as the parser reads it, appending each member to its object: the parser's own way looks each
/// name up among those before it, which takes time in the square of an object's size.
class OrderedBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    static constexpr std::size_t kDeepest = 64;

    Json root;
    /// Why the parse stopped, if it did.
    std::string problem;

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(number_integer_t value) { return Put(value); }
    bool number_unsigned(number_unsigned_t value) { return Put(value); }
    bool number_float(number_float_t value, const string_t&) { return Put(value); }
    bool string(string_t& value) { return Put(std::move(value)); }
    bool binary(binary_t&) { return false; }  // Only the binary formats hold these.

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Chooses the slot for the value that follows. A repeated name keeps its first place and takes
    // the later value: {"a":1,"b":2,"a":3} ends as a = 3, b = 2.
    bool key(string_t& name) {
        Container& top = open_.back();
        // The object's members are a vector of pairs, looked up here by name instead of along the vector.
        std::vector<Json::object_t::value_type>& members = top.value->get_ref<Json::object_t&>();
        // The map copies the name, so the original can still be moved into the new member below.
        const auto [found, isNew] = top.names.try_emplace(name, members.size());
        if (isNew) members.emplace_back(std::move(name), nullptr);
        // Taken after the append, which may move the whole vector; the address then holds until
        // the next new key of this object.
        slot_ = &members[found->second].second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // Error 406 is the library's number overflow. A reason already set by Open is kept.
        if (problem.empty()) problem = error.id == 406 ? "holds a number too large for this build" : "is not JSON";
        return false;
    }

private:
    // `value` points into the tree being built. It stays valid because only the innermost open
    // container grows; the vectors that hold its ancestors stand still until it closes.
    struct Container {
        Json* value;
        std::unordered_map<std::string, std::size_t> names;  ///< Of an object: where each member stands.
    };

    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }

    // Stores a value where the parse now stands: as the root, at the end of the open array, or in
    // the slot that key() chose. The address returned lets Open go on to fill a container in
    // place.
    Json* Place(Json value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& top = *open_.back().value;
        if (top.is_array()) return &top.emplace_back(std::move(value));
        *slot_ = std::move(value);
        return slot_;
    }

    bool Open(Json empty) {
        // Checked before anything is placed, so 64 containers may be open at once and the 65th
        // stops the parse.
        if (open_.size() == kDeepest) {
            problem = "is nested too deeply";
            return false;
        }
        open_.push_back({Place(std::move(empty)), {}});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<Container> open_;
    Json* slot_ = nullptr;
};

}  // namespace

JsonScanner::JsonScanner(std::string_view text, std::size_t at)
    : begin_(text.data()), at_(begin_ + at), end_(begin_ + text.size()) {
    // A byte order mark is skipped only at the very start of the text, and the position then
    // begins at 3.
    if (at == 0 && text.starts_with("\xEF\xBB\xBF")) at_ += 3;
}

// Checks a quoted string and, if `decoded` is given, appends its meaning there. On success the
// position is just past the closing quote; on failure `decoded` may hold the part read so far.
bool JsonScanner::String(std::string* decoded) {
    escaped_ = false;
    if (!Eat('"')) return false;
    const char* run = at_;  // The start of the characters that stand for themselves.
    while (at_ != end_) {
        const auto byte = static_cast<unsigned char>(*at_);
        if (byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\') {
            ++at_;
        } else if (byte == '"') {
            // Plain characters are copied a run at a time, here and before each escape, instead of
            // one by one.
            if (decoded) decoded->append(run, at_);
            ++at_;
            return true;
        } else if (byte == '\\') {
            escaped_ = true;
            if (decoded) decoded->append(run, at_);
            if (!Escape(decoded)) return false;
            // The next run begins after the escape, whose meaning Escape has already appended.
            run = at_;
        } else if (byte < 0x20 || !Utf8()) {
            return false;
        }
    }
    return false;
}

// Expects the position to be on the value's first character and leaves it just past the last one.
bool JsonScanner::Value() {
    return Sees('{') || Sees('[') ? Container() : Scalar();
}

// Checks a whole container in one loop. In [1,[]] the outer ']' is pushed, 1 is read, the comma
// leads back to the top, the empty list is consumed without being pushed, and the last ']' empties
// the stack.
bool JsonScanner::Container() {
    std::vector<char> open;  // The closing character of each container that is open: counted, not recursed into.
    while (true) {
        SkipSpace();
        if (Eat('{')) {
            SkipSpace();
            if (!Eat('}')) {
                open.push_back('}');
                if (!Name()) return false;
                continue;
            }
        } else if (Eat('[')) {
            SkipSpace();
            if (!Eat(']')) {
                open.push_back(']');
                continue;
            }
        } else if (!Scalar()) {
            return false;
        }
        // A value has ended: close what it ends, or go on to the next element.
        while (true) {
            if (open.empty()) return true;
            SkipSpace();
            if (Eat(open.back())) {
                open.pop_back();
            } else if (Eat(',')) {
                // An object needs another name after a comma, so {"a":1,} fails here; [1,] fails
                // at the top of the loop, where ']' is no value.
                if (open.back() == '}' && !Name()) return false;
                break;
            } else {
                return false;
            }
        }
    }
}

bool JsonScanner::Name() {
    SkipSpace();
    if (!String(nullptr)) return false;
    SkipSpace();
    return Eat(':');
}

bool JsonScanner::Scalar() {
    std::string_view word;
    switch (at_ == end_ ? '\0' : *at_) {
        case '"': return String(nullptr);
        case 't': word = "true"; break;
        case 'f': word = "false"; break;
        case 'n': word = "null"; break;
        default: return Number();
    }
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
}

const char* JsonScanner::Digits(const char* from) const {
    while (from != end_ && *from >= '0' && *from <= '9') ++from;
    return from;
}

// Checks the form only, not the size: 1e999 passes here, though ParseOrdered refuses it. The
// position moves only on success.
bool JsonScanner::Number() {
    const char* next = at_;
    if (next != end_ && *next == '-') ++next;
    if (next == end_ || *next < '0' || *next > '9') return false;
    // A leading zero stands alone. Of 01 only the 0 is taken, and the caller then finds a 1 where
    // a comma or a close must be.
    if (*next++ != '0') next = Digits(next);
    if (next != end_ && *next == '.') {
        const char* fraction = ++next;
        next = Digits(next);
        if (next == fraction) return false;
    }
    if (next != end_ && (*next == 'e' || *next == 'E')) {
        if (++next != end_ && (*next == '+' || *next == '-')) ++next;
        const char* exponent = next;
        next = Digits(next);
        if (next == exponent) return false;
    }
    at_ = next;
    return true;
}

std::optional<char32_t> JsonScanner::Hex4() {
    if (end_ - at_ < 4) return std::nullopt;
    char32_t unit = 0;
    for (int i = 0; i < 4; ++i) {
        const char digit = *at_++;
        unit <<= 4;
        if (digit >= '0' && digit <= '9') {
            unit |= digit - '0';
        } else if (digit >= 'a' && digit <= 'f') {
            unit |= digit - 'a' + 10;
        } else if (digit >= 'A' && digit <= 'F') {
            unit |= digit - 'A' + 10;
        } else {
            return std::nullopt;
        }
    }
    return unit;
}

bool JsonScanner::Escape(std::string* decoded) {
    ++at_;
    if (at_ == end_) return false;
    const char kind = *at_++;
    // The two texts run in parallel: the letter found at one index means the character at the same
    // index of the other.
    static constexpr std::string_view kSimple = "\"\\/bfnrt", kMeant = "\"\\/\b\f\n\r\t";
    if (const auto simple = kSimple.find(kind); simple != std::string_view::npos) {
        if (decoded) decoded->push_back(kMeant[simple]);
        return true;
    }
    if (kind != 'u') return false;
    auto point = Hex4();
    // A low surrogate may not come first.
    if (!point || (*point >= 0xDC00 && *point <= 0xDFFF)) return false;
    if (*point >= 0xD800 && *point <= 0xDBFF) {
        // A high surrogate needs its low one.
        if (!Eat('\\') || !Eat('u')) return false;
        const auto low = Hex4();
        if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
        // Each half gives ten bits: D83D and DE00 make 0x10000 + 0xF400 + 0x200 = 0x1F600.
        point = 0x10000 + ((*point - 0xD800) << 10) + (*low - 0xDC00);
    }
    if (decoded) AppendUtf8(*decoded, *point);
    return true;
}

/// One character of well-formed UTF-8 past ASCII: no overlong form, no surrogate, nothing past U+10FFFF.
bool JsonScanner::Utf8() {
    // Past the end this gives 0, which lies below every permitted range, so a character cut short
    // is refused without reading beyond the text.
    const auto byte = [this](std::ptrdiff_t offset) {
        return offset < end_ - at_ ? static_cast<unsigned char>(at_[offset]) : 0;
    };
    const unsigned char lead = byte(0);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // The range of the second byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a lower second byte would be an overlong form, and after ED a higher one a
        // surrogate; F0 and F4 below are bounded likewise against overlong forms and the upper
        // limit.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return false;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return false;
    }
    at_ += length;
    return true;
}

// The table's size stays a power of two, as masking a hash to find its slot requires. Expecting
// 100 names gives 256 slots, so none of them causes a resize.
NameIndex::NameIndex(std::size_t expected) {
    std::size_t size = 16;
    while (size < 2 * expected) size *= 2;
    slots_.resize(size);
}

void NameIndex::Resize(std::size_t slots) {
    const std::vector<Slot> before = std::exchange(slots_, std::vector<Slot>(slots));
    // A slot's tag is where its name's hash puts it, so that growing moves names without hashing them again.
    for (const Slot& slot : before) {
        // Place 0 marks an empty slot; other places are one more than the name's index. Places
        // past the end belong to names that Truncate has dropped.
        if (slot.place == 0 || slot.place > added_.size()) continue;
        std::size_t at = slot.tag & (slots - 1);
        while (slots_[at].place != 0) at = (at + 1) & (slots - 1);
        slots_[at] = slot;
    }
}

// Gives the slot that holds `name`, or the empty one where it belongs. The search ends because Add
// keeps at least half of the slots empty.
NameIndex::Slot& NameIndex::SlotOf(std::string_view name, std::uint32_t& tag) const {
    const std::size_t mask = slots_.size() - 1;
    tag = static_cast<std::uint32_t>(std::hash<std::string_view>()(name));
    for (std::size_t slot = tag & mask;; slot = (slot + 1) & mask) {
        Slot& at = slots_[slot];
        if (at.place == 0 || (at.tag == tag && added_[at.place - 1] == name)) return at;
    }
}

std::pair<std::size_t, bool> NameIndex::Add(std::string_view name) {
    std::uint32_t tag = 0;
    Slot& slot = SlotOf(name, tag);
    if (slot.place != 0) return {slot.place - 1, false};
    added_.push_back(name);
    // Filled before any Resize, which replaces the table and leaves `slot` dangling.
    slot = {tag, static_cast<std::uint32_t>(added_.size())};
    if (2 * added_.size() > slots_.size()) Resize(2 * slots_.size());  // Half full at most, for short probes.
    return {added_.size() - 1, true};
}

void NameIndex::Truncate(std::size_t count) {
    if (count >= added_.size()) return;
    added_.resize(count);
    // Rebuilt even at the same size: emptying single slots could cut the probe path to names that
    // stand behind them.
    Resize(slots_.size());
}

std::optional<std::size_t> NameIndex::Find(std::string_view name) const {
    std::uint32_t tag = 0;
    const Slot& slot = SlotOf(name, tag);
    return slot.place == 0 ? std::nullopt : std::optional<std::size_t>(slot.place - 1);
}

MemberReader::MemberReader(std::string_view text) : text_(text), scan_(text, 0) {}

// Gives the next member, or null both at a proper end and on failure; the state tells which. The
// same member_ is refilled by each call, so a caller must copy what it wants to keep. Repeated
// names are handed out each time.
const JsonMember* MemberReader::Next() {
    switch (state_) {
        case State::Ended:
        case State::Failed: return nullptr;
        case State::Opening:
            scan_.SkipSpace();
            if (!scan_.Eat('{')) return Fail();
            scan_.SkipSpace();
            state_ = State::Reading;
            if (scan_.Sees('}')) return End();
            break;
        case State::Reading:
            // After a member: the next one, or the close.
            if (!scan_.Eat(',')) return End();
            scan_.SkipSpace();
            break;
    }
    const char* text = text_.data();
    const std::size_t nameStart = scan_.At();
    if (!scan_.String(nullptr)) return Fail();
    const std::size_t nameEnd = scan_.At();
    member_.nameText = {text + nameStart, nameEnd - nameStart};
    member_.name = {text + nameStart + 1, nameEnd - nameStart - 2};
    // Must come before the value is scanned, since a string there resets the escape flag.
    if (scan_.HadEscape()) DecodeName();
    scan_.SkipSpace();
    if (!scan_.Eat(':')) return Fail();
    scan_.SkipSpace();
    const std::size_t valueStart = scan_.At();
    if (!scan_.Value()) return Fail();
    member_.value = {text + valueStart, scan_.At() - valueStart};
    // Leaves the position on the comma or close that the following call looks for first.
    scan_.SkipSpace();
    return &member_;
}

const JsonMember* MemberReader::End() {
    const bool closed = scan_.Eat('}');
    scan_.SkipSpace();
    // Only space may follow the closing brace, so {} x ends as Failed.
    state_ = closed && scan_.AtEnd() ? State::Ended : State::Failed;
    return nullptr;
}

const JsonMember* MemberReader::Fail() {
    state_ = State::Failed;
    return nullptr;
}

void MemberReader::DecodeName() {
    decoded_.clear();
    JsonScanner(member_.nameText, 0).String(&decoded_);  // Read once already, as the name was.
    // The name now views decoded_, which the next escaped name overwrites.
    member_.name = decoded_;
}

std::optional<std::string> DecodeText(std::string_view written) {
    JsonScanner scan(written, 0);
    std::string text;
    // A position other than 0 means that a byte order mark was skipped, which is not part of a
    // written string.
    if (scan.At() != 0 || !scan.String(&text) || !scan.AtEnd()) return std::nullopt;
    return text;
}

Json ParseOrdered(std::string_view text, std::string_view subject) {
    OrderedBuilder builder;
    if (!Json::sax_parse(text, &builder)) throw FieldError(fmt::format("{} {}", subject, builder.problem));
    // The root is a member of the builder, so without the move the whole tree would be copied.
    return std::move(builder.root);
}

}  // namespace tessaline
