#include "engine/scene/JsonMembers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <unordered_map>

#include "engine/scene/Fields.h"

namespace tessaline {
namespace {

using Json = nlohmann::ordered_json;

/// Checks JSON's grammar as the parser does, without building anything, and with no limit of depth or of range.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;  // The parser skips a byte-order mark too.
    }

    std::size_t At() const { return at_; }
    bool AtEnd() const { return at_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }

    /// Each character looked at once: this runs between every two tokens.
    void SkipSpace() {
        for (char next = Peek(); next == ' ' || next == '\t' || next == '\n' || next == '\r'; next = Peek()) ++at_;
    }

    bool Eat(char wanted) {
        if (Peek() != wanted) return false;
        ++at_;
        return true;
    }

    /// A string, its escapes undone into `decoded` unless that is null.
    bool String(std::string* decoded) {
        if (!Eat('"')) return false;
        std::size_t run = at_;  // The start of the characters that stand for themselves.
        const auto flush = [&] {
            if (decoded) decoded->append(text_.substr(run, at_ - run));
        };
        while (!AtEnd()) {
            const auto byte = static_cast<unsigned char>(text_[at_]);
            if (byte == '"') {
                flush();
                ++at_;
                return true;
            }
            if (byte == '\\') {
                flush();
                if (!Escape(decoded)) return false;
                run = at_;
            } else if (byte < 0x20 || !Utf8()) {
                return false;
            }
        }
        return false;
    }

    /// Any value, nested as deeply as it is: the open containers are counted, not recursed into.
    bool Value() {
        std::vector<char> open;  // The closing character of each container that is open.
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
                    if (open.back() == '}' && !Name()) return false;
                    break;
                } else {
                    return false;
                }
            }
        }
    }

private:
    /// A member's name and its colon.
    bool Name() {
        SkipSpace();
        if (!String(nullptr)) return false;
        SkipSpace();
        return Eat(':');
    }

    bool Scalar() {
        std::string_view word;
        switch (Peek()) {
            case '"': return String(nullptr);
            case 't': word = "true"; break;
            case 'f': word = "false"; break;
            case 'n': word = "null"; break;
            default: return Number();
        }
        if (!text_.substr(at_).starts_with(word)) return false;
        at_ += word.size();
        return true;
    }

    bool Digits() {
        const std::size_t start = at_;
        while (Peek() >= '0' && Peek() <= '9') ++at_;
        return at_ > start;
    }

    bool Number() {
        Eat('-');
        if (!Eat('0') && !(Peek() >= '1' && Peek() <= '9' && Digits())) return false;
        if (Eat('.') && !Digits()) return false;
        if (Eat('e') || Eat('E')) {
            if (!Eat('+')) Eat('-');
            if (!Digits()) return false;
        }
        return true;
    }

    std::optional<char32_t> Hex4() {
        if (text_.size() - at_ < 4) return std::nullopt;
        char32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char digit = text_[at_++];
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

    bool Escape(std::string* decoded) {
        ++at_;
        if (AtEnd()) return false;
        const char kind = text_[at_++];
        static constexpr std::string_view kSimple = "\"\\/bfnrt", kMeant = "\"\\/\b\f\n\r\t";
        if (const auto simple = kSimple.find(kind); simple != std::string_view::npos) {
            if (decoded) decoded->push_back(kMeant[simple]);
            return true;
        }
        if (kind != 'u') return false;
        auto point = Hex4();
        if (!point || (*point >= 0xDC00 && *point <= 0xDFFF)) return false;
        if (*point >= 0xD800 && *point <= 0xDBFF) {
            // A high surrogate needs its low one.
            if (!Eat('\\') || !Eat('u')) return false;
            const auto low = Hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
            point = 0x10000 + ((*point - 0xD800) << 10) + (*low - 0xDC00);
        }
        if (decoded) AppendUtf8(*decoded, *point);
        return true;
    }

    static void AppendUtf8(std::string& out, char32_t point) {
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

    /// One character of well-formed UTF-8: no overlong form, no surrogate, nothing past U+10FFFF.
    bool Utf8() {
        const auto byte = [this](std::size_t offset) {
            return at_ + offset < text_.size() ? static_cast<unsigned char>(text_[at_ + offset]) : 0;
        };
        const unsigned char lead = byte(0);
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;  // The range of the second byte.
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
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

    std::string_view text_;
    std::size_t at_ = 0;
};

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

    bool key(string_t& name) {
        Container& top = open_.back();
        // The object's members are a vector of pairs, looked up here by name instead of along the vector.
        std::vector<Json::object_t::value_type>& members = top.value->get_ref<Json::object_t&>();
        const auto [found, isNew] = top.names.try_emplace(name, members.size());
        if (isNew) members.emplace_back(std::move(name), nullptr);
        slot_ = &members[found->second].second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        if (problem.empty()) problem = error.id == 406 ? "holds a number too large for this build" : "is not JSON";
        return false;
    }

private:
    struct Container {
        Json* value;
        std::unordered_map<std::string, std::size_t> names;  ///< Of an object: where each member stands.
    };

    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }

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

NameIndex::NameIndex(std::size_t expected) {
    std::size_t size = 16;
    while (size < 2 * expected) size *= 2;
    Resize(size);
}

void NameIndex::Resize(std::size_t slots) {
    slots_.assign(slots, {});
    std::uint32_t tag = 0;
    for (std::size_t place = 0; place < added_.size(); ++place)
        SlotOf(added_[place].first, tag) = {tag, static_cast<std::uint32_t>(place + 1)};
}

NameIndex::Slot& NameIndex::SlotOf(std::string_view name, std::uint32_t& tag) const {
    const std::size_t hash = std::hash<std::string_view>()(name), mask = slots_.size() - 1;
    tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        Slot& at = slots_[slot];
        if (at.place == 0 || (at.tag == tag && added_[at.place - 1].first == name)) return at;
    }
}

std::pair<std::size_t, bool> NameIndex::Add(std::string_view name, std::size_t index) {
    std::uint32_t tag = 0;
    Slot& slot = SlotOf(name, tag);
    if (slot.place != 0) return {added_[slot.place - 1].second, false};
    added_.emplace_back(name, index);
    slot = {tag, static_cast<std::uint32_t>(added_.size())};
    if (2 * added_.size() > slots_.size()) Resize(2 * slots_.size());  // Half full at most, for short probes.
    return {index, true};
}

std::optional<std::size_t> NameIndex::Find(std::string_view name) const {
    std::uint32_t tag = 0;
    const Slot& slot = SlotOf(name, tag);
    return slot.place == 0 ? std::nullopt : std::optional(added_[slot.place - 1].second);
}

bool VisitMembers(std::string_view text, const std::function<void(const JsonMember&)>& visit) {
    Scanner scan(text);
    scan.SkipSpace();
    if (!scan.Eat('{')) return false;
    scan.SkipSpace();
    if (!scan.Eat('}')) {
        JsonMember member;  // One for all, so that its name keeps its room.
        do {
            scan.SkipSpace();
            const std::size_t nameStart = scan.At();
            member.name.clear();
            if (!scan.String(&member.name)) return false;
            member.nameText = text.substr(nameStart, scan.At() - nameStart);
            scan.SkipSpace();
            if (!scan.Eat(':')) return false;
            scan.SkipSpace();
            const std::size_t valueStart = scan.At();
            if (!scan.Value()) return false;
            member.value = text.substr(valueStart, scan.At() - valueStart);
            scan.SkipSpace();
            visit(member);
        } while (scan.Eat(','));
        if (!scan.Eat('}')) return false;
    }
    scan.SkipSpace();
    return scan.AtEnd();
}

std::optional<std::string> DecodeText(std::string_view written) {
    Scanner scan(written);
    std::string text;
    if (scan.At() != 0 || !scan.String(&text) || !scan.AtEnd()) return std::nullopt;
    return text;
}

std::optional<std::vector<JsonMember>> SplitObject(std::string_view text) {
    std::vector<JsonMember> members;
    if (!VisitMembers(text, [&members](const JsonMember& member) { members.push_back(member); })) return std::nullopt;

    // A name written again: its last value in the place of the first.
    NameIndex firsts(members.size());
    std::vector<bool> again(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto [first, isNew] = firsts.Add(members[i].name, i);
        if (!isNew) members[first].value = members[i].value, again[i] = true;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (again[i]) continue;
        if (kept != i) members[kept] = std::move(members[i]);
        ++kept;
    }
    members.resize(kept);
    return members;
}

Json ParseOrdered(std::string_view text, std::string_view subject) {
    OrderedBuilder builder;
    if (!Json::sax_parse(text, &builder)) throw FieldError(fmt::format("{} {}", subject, builder.problem));
    return std::move(builder.root);
}

}  // namespace tessaline
