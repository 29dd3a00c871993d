/*
 * Turns an embedded tab-separated file into rows of UTF-16 texts, keyed by number. The first call
 * to list parses the whole file: Parse checks the column names, then AddRow splits each line and
 * fills the cells through kColumns. That one array sets the expected header, the cell order and
 * the lookup in TextIn, so it must match the file. Any error stops the parse and is rethrown with
 * its line number.
 */
#include "localization/LanguageTable.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <ranges>
#include <stdexcept>
#include <vector>

// The assembler copies the file into the program, and ends it like a string.
extern "C" const char kLanguageTableFile[];
// The closing zero byte matters: list passes the symbol as a C string, whose length is found by
// searching for that byte.
asm(".pushsection .rodata\n"
    "kLanguageTableFile:\n"
    ".incbin \"" TESSALINE_LANGUAGE_TABLE
    "\"\n"
    ".byte 0\n"
    ".popsection");

namespace tessaline {
namespace {

using Row = Class_LanguageTable;
using enum DomainAbbreviation;

struct Column {
    DomainAbbreviation language;
    std::u16string Row::*cell;
};

/// In the file's order, which is not the order of the languages' numbers.
constexpr std::array<Column, 13> kColumns{{
    {CN, &Row::CN},
    {TW, &Row::TW},
    {EN, &Row::EN},
    {VN, &Row::VN},
    {RU, &Row::RU},
    {ES, &Row::ES},
    {KR, &Row::KR},
    {DE, &Row::DE},
    {TH, &Row::TH},
    {JP, &Row::JP},
    {PT, &Row::PT},
    {FR, &Row::FR},
    {ID, &Row::ID},
}};

std::atomic<bool> built = false;

// The pieces point into the text, which must outlive them. Neighbouring separators give an empty
// piece, so empty cells keep their place.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

void CheckColumnNames(std::string_view line) {
    std::string names = "LanguageID";
    for (const Column& column : kColumns) names += '\t' + ToString(column.language);
    if (line != names) throw std::runtime_error("the columns must be " + names);
}

double ParseKey(std::string_view cell) {
    int key = 0;
    const char* const end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, key);
    // The whole cell must be used up: "12a" stops at the "a" and is refused, as is an empty cell.
    if (error != std::errc() || stop != end) throw std::runtime_error("the key is not a whole number");
    return key;
}

std::u16string ParseText(std::string_view cell) {
    std::u16string text;
    utf8::utf8to16(cell.begin(), cell.end(), std::back_inserter(text));
    // Replaces the two characters backslash and n with one line feed.
    for (std::size_t at = 0; (at = text.find(u"\\n", at)) != text.npos;) text.replace(at, 2, u"\n");
    return text;
}

void AddRow(LanguageTable::Rows& rows, std::string_view line) {
    const std::vector<std::string_view> cells = Split(line, '\t');
    // One key and 13 languages make 14 cells.
    if (cells.size() != 1 + kColumns.size())
        throw std::runtime_error(fmt::format("{} cells in place of {}", cells.size(), 1 + kColumns.size()));

    const double key = ParseKey(cells.front());
    const auto [entry, isNew] = rows.try_emplace(key, Row{.LanguageID = key});
    if (!isNew) throw std::runtime_error(fmt::format("key {} is taken", key));
    for (std::size_t i = 0; i < kColumns.size(); ++i) entry->second.*kColumns[i].cell = ParseText(cells[1 + i]);
}

}  // namespace

const std::u16string& TextIn(const Class_LanguageTable& row, DomainAbbreviation language) {
    // Searched by language, since position and number differ: TW is number 2 but sits at index 1.
    const auto column = std::ranges::find(kColumns, language, &Column::language);
    return column == kColumns.end() ? row.EN : row.*column->cell;
}

const LanguageTable::Rows& LanguageTable::list() {
    // Initialised once even if threads race. If Parse throws, built stays false and the next call
    // tries again.
    static const Rows rows = Parse(kLanguageTableFile);
    built = true;
    return rows;
}

bool LanguageTable::IsBuilt() {
    return built;
}

LanguageTable::Rows LanguageTable::Parse(std::string_view text) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    // This only reserves buckets; the map starts empty.
    Rows rows(lines.size());
    std::size_t at = 0;
    try {
        CheckColumnNames(lines.empty() ? "" : lines.front());
        // Empty lines, such as the piece after a final line break, are skipped but still counted.
        for (at = 1; at < lines.size(); ++at)
            if (!lines[at].empty()) AddRow(rows, lines[at]);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("language table, line {}: {}", at + 1, error.what()));
    }
    return rows;
}

}  // namespace tessaline
