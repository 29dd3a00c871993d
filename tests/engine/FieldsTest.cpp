/*
 * Tests the path from JSON text to C++ records in three layers. A member reader splits an object
 * into raw pieces, a parser builds an ordered document from text, and FromJson fills the fields a
 * type lists in Describe. The same Describe serves writing and the listing of secrets. Several
 * tests share one concern: a number or a depth that cannot be held may harm just the field that
 * reads it, never its neighbours.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <optional>

#include "engine/scene/Fields.h"
#include "engine/scene/JsonMembers.h"

namespace tessaline {
namespace {

using testing::HasSubstr;
using Ordered = nlohmann::ordered_json;

struct Sample {
    int count = 0;
    std::vector<int> levels;
    std::string name;

    // One list serves both reading and writing, since each field is passed by reference under its
    // name.
    void Describe(Fields& fields) {
        fields("count", count);
        fields("levels", levels);
        fields("name", name);
    }
    bool operator==(const Sample&) const = default;
};

// Gives valid arrays, one inside the other: a depth of 3 gives [[[]]].
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

/// Each member a reader gives as name, name as written and value; none if the text turns out to be no object.
std::optional<std::vector<std::array<std::string, 3>>> ReadMembers(std::string_view text) {
    std::vector<std::array<std::string, 3>> members;
    MemberReader reader(text);
    while (const JsonMember* member = reader.Next())
        members.push_back({std::string(member->name), std::string(member->nameText), std::string(member->value)});
    // Asked after the last member, because a text can begin as an object and break later. The
    // members read up to then are discarded.
    if (!reader.IsObject()) return std::nullopt;
    return members;
}

// The refused texts cover commas, brackets, numbers, escapes and lone surrogates, and UTF-8 that
// is overlong, cut short, a surrogate or above U+10FFFF. Such faults must be found although the
// reader hands values on unparsed.
TEST(MemberReader, TakesWhatTheParserTakesAndAnyNumberAndDepth) {
    const struct {
        std::string text;
        bool isObject;
    } cases[] = {
        {R"({})", true},
        {" \t\r\n{ } \n", true},
        {"\xEF\xBB\xBF{}", true},
        {R"({"a":1,"b":[true,false,null],"c":{"d":"e"},"f":[],"g":{}})", true},
        {R"({"s":"\" \\ \/ \b \f \n \r \t \u0000 \u00e9 \uD83D\uDE00"})", true},
        {"{\"s\":\"\xC3\xA9 \xE7\x93\xA6 \xF0\x9F\x98\x80 \x7F\"}", true},
        {R"({"n":[0,-0,1.5,-2e10,3E+2,4e-2,12345678901234567890123]})", true},
        // Beyond what a parse into numbers or a bounded depth can hold, but JSON all the same.
        {R"({"n":1e400})", true},
        {R"({"n":-1e400})", true},
        {R"({"n":)" + Nested(600) + "}", true},
        {R"({"a":1,})", false},
        {R"({"a":1 "b":2})", false},
        {R"({"a" 1})", false},
        {R"({a:1})", false},
        {R"({"a":[1,]})", false},
        {R"({"a":[})", false},
        {R"({"a":{]})", false},
        {R"({"a":{"b":1})", false},
        {R"({"a":1}})", false},
        {R"({"a":1} x)", false},
        {R"({}{})", false},
        {R"({"n":01})", false},
        {R"({"n":1.})", false},
        {R"({"n":.5})", false},
        {R"({"n":1e})", false},
        {R"({"n":-})", false},
        {R"({"n":+1})", false},
        {R"({"t":tru})", false},
        {R"({"t":nul})", false},
        {R"({"s":"\x"})", false},
        {R"({"s":"\u12"})", false},
        {R"({"s":"\uD800"})", false},
        {R"({"s":"\uDC00"})", false},
        {R"({"s":"\uD800\u0041"})", false},
        {"{\"s\":\"\x01\"}", false},
        {"{\"s\":\"\xC0\x80\"}", false},
        {"{\"s\":\"\xE0\x80\x80\"}", false},
        {"{\"s\":\"\xED\xA0\x80\"}", false},
        {"{\"s\":\"\xF4\x90\x80\x80\"}", false},
        {"{\"s\":\"\xE7\x93\"}", false},
        {"{\"s\":\"\x80\"}", false},
        {"{\"s\":\"\xFF\"}", false},
        {R"({"s":"open)", false},
        {std::string(9000, '['), false},
        {"", false},
        {"[1]", false},
        {R"("text")", false},
    };
    for (const auto& [text, isObject] : cases) {
        // Cut short, because some cases run to thousands of characters.
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_EQ(ReadMembers(text).has_value(), isObject);
        // The parser agrees wherever its numbers and its depth reach.
        const bool beyondTheParser = text.find("e400") != std::string::npos || text.size() > 1000;
        if (!beyondTheParser) {
            // The order matters: parse throws on text that accept refuses, so it must run second.
            EXPECT_EQ(Ordered::accept(text) && Ordered::parse(text).is_object(), isObject);
        }
    }
}

// Values and nameText keep their escapes and inner spaces, and just the name is decoded. The
// repeated "n" is given twice, which leaves it to the caller to decide which one counts.
TEST(MemberReader, GivesEachMemberAsWrittenAndItsNameDecodedInTheirOrder) {
    const std::string deep = Nested(600);
    const std::string text = R"( { "n" : 1e400 , "deep":)" + deep + R"(, "\u0063\t" :"\u00e9", "n":[1, 2] } )";
    using Member = std::array<std::string, 3>;
    EXPECT_EQ(ReadMembers(text), (std::vector<Member>{{"n", R"("n")", "1e400"},
                                                      {"deep", R"("deep")", deep},
                                                      {"c\t", R"("\u0063\t")", R"("\u00e9")"},
                                                      {"n", R"("n")", "[1, 2]"}}));
}

TEST(ParseOrdered, BuildsWhatTheParserBuildsInTheOrderWritten) {
    for (const std::string text : {R"({"z":1,"a":{"y":[1,{"b":2,"a":3}],"x":null},"m":"名"})",
                                   R"({"a":1,"b":2,"a":{"c":3},"b":4})", R"([{"k":1,"k":2},-0.5,true,"s"])"}) {
        const Ordered built = ParseOrdered(text, "the text");
        // Compares the written text, so the order of members counts. The repeated names hold the
        // outcome for duplicates to what the library does.
        EXPECT_EQ(built.dump(), Ordered::parse(text).dump()) << text;
    }
    const auto problem = [](const std::string& text) {
        try {
            ParseOrdered(text, "the text");
            return std::string("none");
        } catch (const FieldError& error) {
            return std::string(error.what());
        }
    };
    EXPECT_EQ(problem("[1e400]"), "the text holds a number too large for this build");
    // 64 levels are accepted and 65 are not, which the next line confirms from the other side.
    EXPECT_EQ(problem(Nested(65)), "the text is nested too deeply");
    EXPECT_EQ(problem(Nested(64)), "none");
    EXPECT_EQ(problem("[1,"), "the text is not JSON");
}

TEST(FromJson, AMemberNoFieldReadsCostsNothingWhateverItHolds) {
    const Sample expected{3, {1, 2}, "x"};
    const std::string fields = R"("count":3,"levels":[1,2],"name":"x")";
    for (const std::string& unknown :
         {std::string(R"("later":1e400)"), std::string(R"("later":-1e400)"), R"("later":)" + Nested(600)}) {
        SCOPED_TRACE(unknown.substr(0, 30));
        // The doubled braces are literal ones, giving {unknown,fields}. The unknown member comes
        // first here, so reading must get past it to reach the fields. Under Match::Whole it is
        // skipped, while Match::Known, tried with it last, throws.
        EXPECT_EQ(FromJson<Sample>(fmt::format("{{{},{}}}", unknown, fields), Match::Whole), expected);
        EXPECT_THROW(FromJson<Sample>(fmt::format("{{{},{}}}", fields, unknown), Match::Known), FieldError);
    }
    EXPECT_EQ(FromJson<Sample>(R"({"count":1,"name":"x","count":3})").count, 3);  // The last one, as ever.

    // A field's own value is damaged by what it cannot hold, and names the field.
    const auto problem = [](const std::string& text) {
        try {
            FromJson<Sample>(text);
            return std::string("none");
        } catch (const FieldError& error) {
            return std::string(error.what());
        }
    };
    EXPECT_EQ(problem(R"({"count":1e400})"), R"(field "count" holds a number too large for this build)");
    EXPECT_EQ(problem(R"({"levels":)" + Nested(600) + "}"), R"(field "levels" is nested too deeply)");
    // The error names the element within the list, counted from 0.
    EXPECT_EQ(problem(R"({"levels":[1,"2"]})"), R"(field "levels[1]" must be a whole number)");
    EXPECT_THAT(problem(R"({"count":1)"), HasSubstr("not JSON"));
    EXPECT_EQ(problem("[]"), "the record must be an object");
}

/// Written in a form of its own, as a sealed password is.
struct Sealed {
    std::string text;
};

}  // namespace

// Stands outside the unnamed namespace, which is closed and opened again around it, because a
// specialization must be declared in a namespace enclosing its template. It also has to come
// before Account makes use of it.
template <>
struct FieldCodec<Sealed> {
    // Expects the prefix "sealed " and cuts off its seven characters.
    static void Read(Sealed& sealed, const FieldReader& reader) { sealed.text = reader.Text().substr(7); }
    // Writes one dot for each character, so the text cannot be had back from the record.
    static void Write(const Sealed& sealed, FieldWriter writer) {
        writer.Put("sealed " + std::string(sealed.text.size(), '.'));
    }
    // Hands over the text itself, which is how Secrets() can list what Write hides.
    static void Texts(const Sealed& sealed, std::vector<std::string>& texts) { texts.push_back(sealed.text); }
};

namespace {

struct Login {
    std::string name, token;

    void Describe(Fields& fields) {
        fields("name", name);
        // Counts as a secret, but the field takes no part in reading or writing.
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
    // The secrets come in the order described, with each entry of `keys` on its own and the token
    // of the inner login last. The unmarked "ann" and "open" are left out.
    EXPECT_THAT(Fields::Of(account).Secrets(), testing::ElementsAre("k", "k1", "k2", "p", "t"));
    EXPECT_EQ(ToJson(account),
              R"({"key":"k","keys":["k1","k2"],"password":"sealed .","login":{"name":"ann"},"plain":"open"})");
    EXPECT_EQ(FromJson<Account>(R"({"login": {"name": "bo", "token": "forged"}})").login.token, "");
    // A withheld name is treated like an unknown one: passed over by default, as above, and
    // refused under Match::Known.
    EXPECT_THROW(FromJson<Account>(R"({"login": {"token": "forged"}})", Match::Known), FieldError);
}

}  // namespace
}  // namespace tessaline
