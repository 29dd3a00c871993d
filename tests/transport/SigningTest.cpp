/*
 * Pins down how requests are signed, how replies are checked and parsed, and how server times
 * update the clock. The functions under test are called directly, with fixed inputs and no
 * network. A refused reply shows as a null document, whereas a bad set of server times throws and
 * must leave the clock as it was.
 */
#include "transport/Signing.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "transport/ServerClock.h"

// The digests in this file come from md5sum.

namespace tessaline {
namespace {

TEST(Signing, QueryIsSortedAndEscapedAndSignedOverTheRawValues) {
    const Form form{{"uid", "a b&c"}, {"time", 1700000000}, {"pkg", "名"}};
    EXPECT_EQ(SignedQuery(form, "KEY"),
              "&pkg=%e5%90%8d&time=1700000000&uid=a+b%26c&sign=a8ce72c5e1f58fb0200b0748142fb840");
    // The digest is the same as above: a field left out of the query is still signed.
    EXPECT_EQ(SignedQuery(form, "KEY", {"time"}), "&pkg=%e5%90%8d&uid=a+b%26c&sign=a8ce72c5e1f58fb0200b0748142fb840");
    EXPECT_EQ(SignedQuery({}, "KEY"), "&sign=3b5949e0c26b87767a4752a276de9570");
}

TEST(Signing, EscapingTouchesOnlyWhatIsReservedAndCanBeUndone) {
    EXPECT_EQ(EscapeValue("@&;:<>=?\"'/\\!#%+$,{}|^[]`"),
              "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60");
    EXPECT_EQ(EscapeValue("aZ09()*-._~ \n\x7f"), "aZ09()*-._~+%0a%7f");
    EXPECT_EQ(EscapeFileName("a b+c"), "a%20b%2bc");

    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    // The round trip includes the zero byte and bytes that are not valid UTF-8.
    EXPECT_EQ(UrlDecode(EscapeValue(everyByte)), everyByte);
    // Only a percent sign with two hex digits is decoded; 4A gives J, and the malformed or cut-off
    // escapes stay as they are.
    EXPECT_EQ(UrlDecode("%4A%4g%-1%4"), "J%4g%-1%4");
}

TEST(Signing, OnlyAWellSignedObjectOrArrayIsAReply) {
    const std::string body = R"({"a":"x+%41"})", sign = "922c16f894ad4899737a58f818891cc2";
    // Empty sections around extra separators are ignored, and an array is wrapped as "list". The
    // digest must be lowercase, appear once and match both time and key. The last three are signed
    // correctly but refused for their content: broken JSON, a bare number and extreme nesting.
    const std::pair<std::string, std::string> cases[] = {
        {body + "|&&|" + sign, body},
        {"|&&|" + body + "|&&||&&|" + sign + "|&&|", body},
        {"[1,2]|&&|8b3e2726c0f3407a5b4e0eb44bd78011", R"({"list":[1,2]})"},
        {"", "null"},
        {body, "null"},
        {body + "|&&|922C16F894AD4899737A58F818891CC2", "null"},
        {body + "|&&|" + sign + "|&&|" + sign, "null"},
        {SignedReply(body, 6, "KEY"), "null"},
        {SignedReply(body, 5, "other"), "null"},
        {SignedReply("{oops", 5, "KEY"), "null"},
        {SignedReply("12", 5, "KEY"), "null"},
        {SignedReply(std::string(100000, '[') + std::string(100000, ']'), 5, "KEY"), "null"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ReadSignedReply(text, 5, "KEY", false).dump(), expected) << text.substr(0, 80);
    // The last argument asks for the text values to be URL-decoded, so "x+%41" becomes "x A".
    EXPECT_EQ(ReadSignedReply(body + "|&&|" + sign, 5, "KEY", true)["a"], "x A");
}

TEST(Signing, AReplyReadsAsTheParserReadsIt) {
    const char* texts[] = {
        R"({"a":"x\u00e9\n\"","b":[1,{"c":null}],"a":2,"d":"\u00e9"})",
        R"({"t":"plain","n":-1.5e3,"u":18446744073709551615,"f":false,"o":{}})",
        "\xEF\xBB\xBF {\"a\" : 1 } ",
        R"({})",
        R"([1,"two"])",
        R"("text")",
        R"(12)",
        R"({"big":1e400})",
        R"({"s":"\ud800"})",
        "{\"s\":\"\x01\"}",
        "{\"s\":\"\xC3\x28\"}",
        "{\"\xC3\x28\":1}",
        R"({"a":1,})",
        R"({"a":1} x)",
        R"({"a":01})",
    };
    for (const char* text : texts) {
        // With exceptions turned off the parser gives a discarded value for bad input, which is
        // compared as null.
        const Document parsed = Document::parse(text, nullptr, false);
        EXPECT_EQ(ParseDocument(text), parsed.is_discarded() ? Document() : parsed) << text;
    }
    // This is well-formed, so it stands apart from the list: ParseDocument refuses nesting this
    // deep, where the library's parser would accept it.
    EXPECT_EQ(ParseDocument(R"({"a":)" + std::string(100, '[') + std::string(100, ']') + "}"), Document());
}

TEST(ServerClock, MarksTheEndsThatMovedAndTakesNothingFromABadReply) {
    ServerClock clock;
    Document first{{"systime", 10}, {"dend", 100000}, {"wend", "700000"}, {"mend", 900000}};
    ApplyServerTime(clock, first);
    // A first reply sets the previous ends one period back: 100000 - 86400 = 13600 for the day and
    // 700000 - 604800 = 95200 for the week, whose end came as text.
    EXPECT_EQ(std::tuple(clock.cursertime, clock.day_end_last, clock.week_end_last, clock.month_end),
              std::tuple(10, 13600, 95200, 900000));
    for (const char* flag : {"isDayReset", "isWeekReset", "isMonthReset"}) EXPECT_EQ(first[flag], true) << flag;

    // A marker that would be overwritten if the unchanged day end counted as moved.
    clock.day_end_last = 1;
    Document second{{"systime", 20}, {"dend", 100000}, {"wend", 800000}};
    ApplyServerTime(clock, second);
    EXPECT_EQ(second.dump(), R"({"dend":100000,"isDayReset":false,"isWeekReset":true,"systime":20,"wend":800000})");
    EXPECT_EQ(std::tuple(clock.day_end_last, clock.month_end), std::tuple(1, 900000));

    // The faults are a missing week end, a month end of the wrong type and a time too large. The
    // valid fields beside them must not reach the clock either.
    for (const char* text : {R"({"systime":30,"dend":5})", R"({"systime":30,"dend":5,"wend":5,"mend":[]})",
                             R"({"systime":9223372036854775807,"dend":5,"wend":5})"}) {
        Document bad = Document::parse(text);
        EXPECT_THROW(ApplyServerTime(clock, bad), BadReply) << text;
        EXPECT_EQ(std::tuple(clock.cursertime, clock.day_end), std::tuple(20, 100000));
    }
}

}  // namespace
}  // namespace tessaline
