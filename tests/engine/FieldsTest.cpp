#include <gtest/gtest.h>

#include "engine/scene/Fields.h"

namespace tessaline {
namespace {

TEST(GroupSource, TheFirstTextThatHoldsTheWholeGroupElseThePartThatDamagesNothing) {
    using enum FieldProblem::Kind;
    using Kinds = std::vector<std::vector<FieldProblem::Kind>>;  // [field][text]
    constexpr std::size_t kNone = 2;
    const struct {
        const char* what;
        Kinds kinds;
        std::size_t source;
    } cases[] = {
        {"both whole", {{None, None}, {None, None}}, 0},
        {"the first damaged", {{None, None}, {Damaged, None}}, 1},
        {"the first not a record", {{NoRecord, None}, {NoRecord, None}}, 1},
        {"the first lacks one, the second whole", {{None, None}, {Missing, None}}, 1},
        {"the first lacks one, the second damaged", {{None, None}, {Missing, Damaged}}, 0},
        {"both lack one", {{None, Missing}, {Missing, None}}, 0},
        {"the first holds nothing of it", {{Missing, None}, {Missing, Missing}}, 1},
        {"neither holds any", {{Missing, Missing}, {Missing, Missing}}, kNone},
        {"both damaged", {{Damaged, None}, {None, Damaged}}, kNone},
        {"one text, which damages it", {{None}, {Damaged}}, 1},
    };
    for (const auto& [what, kinds, source] : cases) EXPECT_EQ(GroupSource(kinds), source) << what;
}

}  // namespace
}  // namespace tessaline
