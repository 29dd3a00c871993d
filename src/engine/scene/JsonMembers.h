#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Records are read from texts that another build may have written, and may be long: both readers here take time in
// proportion to the text, and neither turns a value into anything before it is asked to.

namespace tessaline {

/// One member of a JSON object, as it stands in the text.
struct JsonMember {
    std::string_view name;      ///< Its escapes undone.
    std::string_view nameText;  ///< As written, quotes included.
    std::string_view value;     ///< As written: any number, any depth.
};

/// Names, each numbered in the order first added, in two arrays that grow by doubling: a set of nodes makes an
/// allocation of each name, which is most of the cost of a long list. Holds views: what they view must outlive it.
class NameIndex {
public:
    /// With room for `expected` names before it grows.
    explicit NameIndex(std::size_t expected);
    /// The number of `name`, and whether that is this call's.
    std::pair<std::size_t, bool> Add(std::string_view name);
    /// The number of `name`, if it was added.
    std::optional<std::size_t> Find(std::string_view name) const;
    /// How many names it holds.
    std::size_t Size() const { return added_.size(); }
    /// Forgets the names numbered `count` and above.
    void Truncate(std::size_t count);

private:
    /// A slot holds the number of its name and the low bits of its hash, so that a probe seldom has to look at a name:
    /// both fit in a word, and the slots of a long list in the cache.
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t place = 0;  ///< The name's number, plus one; 0 for a free slot.
    };
    /// The slot that holds `name`, or the free one where it would go.
    Slot& SlotOf(std::string_view name, std::uint32_t& tag) const;
    void Resize(std::size_t slots);

    mutable std::vector<Slot> slots_;
    std::vector<std::string_view> added_;
};

/// Checks JSON's grammar as the parser does, token by token, without building anything, and with no limit of depth
/// or of range. Here so that a reader can keep one: one made afresh for each member costs more than a short member.
class JsonScanner {
public:
    /// At `at` in `text`; at the start, past a byte-order mark, as the parser skips one too.
    JsonScanner(std::string_view text, std::size_t at);

    std::size_t At() const { return static_cast<std::size_t>(at_ - begin_); }
    bool AtEnd() const { return at_ == end_; }
    bool Sees(char wanted) const { return at_ != end_ && *at_ == wanted; }

    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) ++at_;
    }
    bool Eat(char wanted) {
        if (!Sees(wanted)) return false;
        ++at_;
        return true;
    }

    /// A string, its escapes undone into `decoded` unless that is null.
    bool String(std::string* decoded);
    /// Whether the last string had an escape.
    bool HadEscape() const { return escaped_; }
    /// Any value, nested as deeply as it is.
    bool Value();

private:
    bool Container();
    bool Name();
    bool Scalar();
    bool Number();
    /// Where the digits that start at `from` end.
    const char* Digits(const char* from) const;
    std::optional<char32_t> Hex4();
    bool Escape(std::string* decoded);
    bool Utf8();

    const char* begin_;
    const char* at_;
    const char* end_;
    bool escaped_ = false;
};

/// Reads the members of the one object that a text holds, one at a time and in their order, a name written twice as
/// often as it is. Whether the text is one object is known only once the reader has ended: what it gave before then
/// is to be dropped if it is not. Holds a view of the text.
class MemberReader {
public:
    explicit MemberReader(std::string_view text);
    /// The next member, which with its name stands until the next call; null once the object has ended or the text has
    /// turned out to be no object.
    const JsonMember* Next();
    /// Once Next has given null: whether the text was one object and nothing else.
    bool IsObject() const { return state_ == State::Ended; }

private:
    enum class State { Opening, Reading, Ended, Failed };
    /// Null, at the object's close or where the text turns out to be no object.
    const JsonMember* End();
    const JsonMember* Fail();
    /// A name with escapes, which are rare, undone into `decoded_`.
    [[gnu::cold]] void DecodeName();

    std::string_view text_;
    JsonScanner scan_;
    State state_ = State::Opening;
    JsonMember member_;
    std::string decoded_;
};

/// What the one JSON string that `written` holds, quotes included, stands for; none for anything else.
std::optional<std::string> DecodeText(std::string_view written);

/// The JSON value in `text`, with the members of each object in their order and a name written twice read as its last
/// value in the place of the first. Throws FieldError "<subject> <problem>" for a text that is not JSON, or that holds
/// what no value of this build can: a number beyond a double's range, or more depth than reading, copying and writing
/// can take.
nlohmann::ordered_json ParseOrdered(std::string_view text, std::string_view subject);

}  // namespace tessaline
