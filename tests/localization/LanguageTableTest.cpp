/*
 * Guards the translation table as data and as a parser. Small predicates over UTF-16 text are
 * handed to RowsWhere, which returns the keys of matching rows, so a test states a convention as
 * the exact set of keys allowed to break it. An edit of the table that adds or removes such a row
 * therefore needs the set changed too. The remaining tests cover refused input, the build shared
 * between threads, and the names of the languages.
 */
#include "localization/LanguageTable.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <future>
#include <map>
#include <set>
#include <vector>

namespace tessaline {
namespace {

using enum DomainAbbreviation;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::array kLanguages{CN, EN, TW, VN, RU, ES, KR, ID, DE, TH, JP, PT, FR};

/// The keys of the rows that have a cell for which `holds(text)` is true.
std::set<int> RowsWhere(const auto& holds, const std::vector<DomainAbbreviation>& languages = {}) {
    std::set<int> keys;
    for (const auto& [key, row] : LanguageTable::list())
        for (const DomainAbbreviation language : kLanguages)
            if ((languages.empty() || std::ranges::count(languages, language)) && holds(TextIn(row, language)))
                keys.insert(static_cast<int>(key));
    return keys;
}

auto Has(std::u16string_view part) {
    return [part](const std::u16string& text) { return text.find(part) != text.npos; };
}

// Compares single UTF-16 units, so `units` can only hold characters that need no surrogate pair.
auto HasAnyOf(std::u16string_view units) {
    return [units](const std::u16string& text) { return text.find_first_of(units) != text.npos; };
}

// Both ends belong to the range.
auto HasUnitBetween(char16_t first, char16_t last) {
    return [=](const std::u16string& text) {
        return std::ranges::any_of(text, [=](char16_t unit) { return unit >= first && unit <= last; });
    };
}

// Both ends of a range are included, so {30, 30} stands for the one key 30.
std::set<int> Keys(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> keys;
    for (const auto& [first, last] : ranges)
        for (int key = first; key <= last; ++key) keys.insert(key);
    return keys;
}

TEST(LanguageTable, HoldsEveryKeyInEveryLanguage) {
    // The predicate accepts empty cells as well, so this lists every key there is. Key 509 is a
    // gap: {1, 508} is followed by {510, 707}.
    EXPECT_EQ(RowsWhere([](const auto&) { return true; }), Keys({{1, 508}, {510, 707}, {10055, 10235}}));

    std::set<int> sameEverywhere;
    for (const auto& [key, row] : LanguageTable::list()) {
        EXPECT_EQ(row.LanguageID, key);
        std::set<std::u16string> texts;
        for (const DomainAbbreviation language : kLanguages) {
            // The rows 10234 and 10235 are filled in for Chinese and English only; their other
            // cells must be empty, and no other cell may be.
            const bool untranslated = key >= 10234 && language != CN && language != TW && language != EN;
            EXPECT_EQ(TextIn(row, language).empty(), untranslated) << key << ' ' << ToString(language);
            texts.insert(TextIn(row, language));
        }
        // A set of one text means that all thirteen columns agree. A newly listed key is often a
        // row that was never translated.
        if (texts.size() == 1) sameEverywhere.insert(static_cast<int>(key));
    }
    EXPECT_THAT(sameEverywhere, ElementsAre(44, 47, 49, 50, 52, 53, 54, 141, 221, 344, 377, 532));
}

// Most of these go wrong unseen: an editor trims or normalises, or a translator drops a placeholder.
TEST(LanguageTable, KeepsItsTextConventions) {
    const auto isPadded = [](const std::u16string& text) { return text.starts_with(u' ') || text.ends_with(u' '); };
    EXPECT_THAT(RowsWhere(isPadded), IsEmpty());
    EXPECT_THAT(RowsWhere(HasAnyOf(u"\r\t\\")), IsEmpty());
    // Without surrogates each character is one unit, which is what lets the searches here go unit
    // by unit.
    EXPECT_THAT(RowsWhere(HasUnitBetween(0xD800, 0xDFFF)), IsEmpty());
    // These three languages use full-width punctuation, so an ASCII mark in their columns is a
    // slip.
    EXPECT_THAT(RowsWhere(HasAnyOf(u",!?:"), {CN, TW, JP}), IsEmpty());

    EXPECT_THAT(RowsWhere(Has(u"\n")), ElementsAre(533));
    EXPECT_THAT(RowsWhere(Has(u"  ")), ElementsAre(38, 419, 540));
    EXPECT_THAT(RowsWhere(Has(u"\"")), ElementsAre(88, 137, 197, 529, 530));
    EXPECT_THAT(RowsWhere(Has(u"\u200B")), ElementsAre(145, 241, 533, 572, 581));
    EXPECT_THAT(RowsWhere(Has(u"\u00A0")), ElementsAre(534, 535, 604, 607, 619, 10197, 10200));
    // Combining marks show text stored in decomposed form. Normalising the file would empty this
    // set.
    EXPECT_EQ(RowsWhere(HasUnitBetween(0x300, 0x36F)),
              Keys({{1, 3}, {7, 9}, {30, 30}, {562, 568}, {571, 573}, {575, 576}, {589, 597}, {601, 603}}));

    for (const DomainAbbreviation language : kLanguages) {
        std::set<int> withNumber{38, 540, 10197, 10198};
        // The French and Indonesian texts of 604 and 605 do without the number, so the placeholder
        // is looked up one column at a time.
        if (language != FR && language != ID) withNumber.insert({604, 605});
        EXPECT_EQ(RowsWhere(Has(u"$a"), {language}), withNumber) << ToString(language);
    }
}

TEST(LanguageTable, EachScriptStaysInItsColumn) {
    for (const auto& [language, first, last] :
         {std::tuple{RU, u'А', u'я'}, {TH, u'ก', u'ฮ'}, {KR, u'가', u'힣'}, {JP, u'ぁ', u'ヺ'}}) {
        for (const DomainAbbreviation other : kLanguages) {
            std::set<int> keys = RowsWhere(HasUnitBetween(first, last), {other});
            std::erase_if(keys, [](int key) { return key >= 43 && key <= 54; });  // The languages' own names.
            // Works in both directions: a script must be absent from the other columns and present
            // in its own, so an emptied or swapped column fails too.
            EXPECT_EQ(keys.empty(), other != language) << ToString(language) << " in " << ToString(other);
        }
    }
}

TEST(LanguageTable, CellsComeThroughUnitForUnit) {
    const auto& rows = LanguageTable::list();
    // The letter is a precomposed U+00E2 followed by a combining acute. Normalisation would fuse
    // the two into one unit and fail here.
    EXPECT_EQ(rows.at(1).VN, u"C\u00E2\u0301p");
    EXPECT_EQ(rows.at(540).EN, u"Achieve  【Main Story】 LV. $a to unlock");
    EXPECT_EQ(rows.at(10234).EN, u"No\uFF0Cthanks");
    EXPECT_EQ(rows.at(533).EN.size(), 231u);
    EXPECT_EQ(std::ranges::count(rows.at(533).EN, u'\n'), 1);
}

TEST(LanguageTable, AFaultyFileIsRefusedWithItsLine) {
    // The columns stand in a different order from the enumerators: TW comes before EN here, and ID
    // is last.
    const std::string names = "LanguageID\tCN\tTW\tEN\tVN\tRU\tES\tKR\tDE\tTH\tJP\tPT\tFR\tID\n";
    // Thirteen tabs after a key make thirteen empty cells, fourteen with the key itself.
    const std::string cells(13, '\t');
    const std::string good = names + "1" + cells + "\n";
    ASSERT_EQ(LanguageTable::Parse(good).size(), 1u);

    for (const auto& [file, complaint] : std::map<std::string, std::string>{
             {"", "line 1: the columns must be"},
             {"LanguageID\tEN\n", "line 1: the columns must be"},
             {good + "1" + cells, "line 3: key 1 is taken"},
             {good + "2.5" + cells, "line 3: the key is not a whole number"},
             {good + "2\tone", "line 3: 2 cells in place of 14"},
             {good + "2" + cells + "\xFF", "line 3: Invalid UTF-8"},
         }) {
        // The init capture gives the structured binding a plain name, as not every compiler lets a
        // lambda capture one directly.
        const auto parse = [&text = file] { LanguageTable::Parse(text); };
        EXPECT_THAT(parse, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
    }
}

TEST(LanguageTable, ThreadsShareOneBuild) {
    std::vector<std::future<const Class_LanguageTable*>> readers;
    // Equal addresses prove that the threads got the same table and not equal copies. The async
    // policy forces real threads; the default could run the calls one after another inside get().
    for (int i = 0; i < 4; ++i)
        readers.push_back(std::async(std::launch::async, [] { return &LanguageTable::list().at(10235); }));
    for (auto& reader : readers) EXPECT_EQ(reader.get(), &LanguageTable::list().at(10235));
}

TEST(DomainAbbreviation, ReadsAsItsCodeOrElseItsNumber) {
    std::string all;
    // Runs one step past both ends: 0 to 12 read as codes, while -1 and 13 come out as numbers.
    for (int index = -1; index <= 13; ++index) all += ToString(DomainAbbreviation{index}) + ' ';
    EXPECT_EQ(all, "-1 CN EN TW VN RU ES KR ID DE TH JP PT FR 13 ");
}

}  // namespace
}  // namespace tessaline
