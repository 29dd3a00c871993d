#include <gmock/gmock.h>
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

/// Written in a form of its own, as a sealed password is.
struct Sealed {
    std::string text;
};

}  // namespace

template <>
struct FieldCodec<Sealed> {
    static void Read(Sealed& sealed, const FieldReader& reader) { sealed.text = reader.Text().substr(7); }
    static void Write(const Sealed& sealed, FieldWriter writer) {
        writer.Put("sealed " + std::string(sealed.text.size(), '.'));
    }
    static void Texts(const Sealed& sealed, std::vector<std::string>& texts) { texts.push_back(sealed.text); }
};

namespace {

struct Login {
    std::string name, token;

    void Describe(Fields& fields) {
        fields("name", name);
        fields.Withheld("token", token);
    }
};

struct Account {
    std::string key;
    std::vector<std::string> keys;
    Sealed password;
    Login login;
    std::string plain;

    void Describe(Fields& fields) {
        fields.Secret("key", key);
        fields.Secret("keys", keys);
        fields.Secret("password", password);
        fields("login", login);
        fields("plain", plain);
    }
};

TEST(Fields, EverySecretIsListedByItsMarkEvenInARecordWithinAndAWithheldOneIsNeitherWrittenNorRead) {
    const Account account{"k", {"k1", "k2"}, {"p"}, {"ann", "t"}, "open"};
    EXPECT_THAT(Fields::Of(account).Secrets(), testing::ElementsAre("k", "k1", "k2", "p", "t"));
    EXPECT_EQ(ToJson(account),
              R"({"key":"k","keys":["k1","k2"],"password":"sealed .","login":{"name":"ann"},"plain":"open"})");
    EXPECT_EQ(FromJson<Account>(R"({"login": {"name": "bo", "token": "forged"}})").login.token, "");
    EXPECT_THROW(FromJson<Account>(R"({"login": {"token": "forged"}})", Match::Known), FieldError);
}

}  // namespace
}  // namespace tessaline
