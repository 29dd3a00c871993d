#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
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
    std::string name;           ///< Its escapes undone.
    std::string_view nameText;  ///< As written, quotes included.
    std::string_view value;     ///< As written: any number, any depth.
};

/// Names, each with the index it was first added with, in two arrays that grow by doubling: a set of nodes makes an
/// allocation of each name, which is most of the cost of a long list. Holds views: what they view must outlive it.
class NameIndex {
public:
    /// With room for `expected` names before it grows.
    explicit NameIndex(std::size_t expected);
    /// The index that `name` was first added with, and whether that is this call.
    std::pair<std::size_t, bool> Add(std::string_view name, std::size_t index);
    /// The index that `name` was first added with, if it was.
    std::optional<std::size_t> Find(std::string_view name) const;

private:
    /// A slot holds the place of its name in `added_` and a few bits of its hash, so that a probe seldom has to look
    /// at a name: both fit in a word, and the slots of a long list in the cache.
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t place = 0;  ///< In `added_`, plus one; 0 for a free slot.
    };
    /// The slot that holds `name`, or the free one where it would go.
    Slot& SlotOf(std::string_view name, std::uint32_t& tag) const;
    void Resize(std::size_t slots);

    mutable std::vector<Slot> slots_;
    std::vector<std::pair<std::string_view, std::size_t>> added_;
};

/// Calls `visit` with each member of the one object that `text` holds, in their order, a name written twice as often as
/// it is; false unless the text is one JSON object, which it may find out only once it has visited some.
bool VisitMembers(std::string_view text, const std::function<void(const JsonMember&)>& visit);

/// What the one JSON string that `written` holds, quotes included, stands for; none for anything else.
std::optional<std::string> DecodeText(std::string_view written);

/// The members of the one object that `text` holds, in their order; none unless the text is one JSON object. A name
/// written twice has its last value, in the place of the first, as a parse into an object keeps it.
std::optional<std::vector<JsonMember>> SplitObject(std::string_view text);

/// The JSON value in `text`, with the members of each object in their order and a name written twice as in
/// SplitObject. Throws FieldError "<subject> <problem>" for a text that is not JSON, or that holds what no value of
/// this build can: a number beyond a double's range, or more depth than reading, copying and writing can take.
nlohmann::ordered_json ParseOrdered(std::string_view text, std::string_view subject);

}  // namespace tessaline
