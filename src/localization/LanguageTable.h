#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "localization/DomainAbbreviation.h"

namespace tessaline {

/// One text in every language. The cells are kept unit for unit as written: nothing normalises them.
struct Class_LanguageTable {
    double LanguageID = 0;
    std::u16string CN;
    std::u16string TW;
    std::u16string EN;
    std::u16string VN;
    std::u16string RU;
    std::u16string ES;
    std::u16string KR;
    std::u16string DE;
    std::u16string TH;
    std::u16string JP;
    std::u16string PT;
    std::u16string FR;
    std::u16string ID;
};

/// The row's cell for `language`, even if that is empty. English for a value that names no language.
const std::u16string& TextIn(const Class_LanguageTable& row, DomainAbbreviation language);

/// The texts of assets/LanguageTable.tsv, which the build embeds in the program. "$a" in a text stands for a number
/// that whoever shows the text puts in.
struct LanguageTable {
    using Rows = std::unordered_map<double, Class_LanguageTable>;

    /// The rows by `LanguageID`; `at` throws std::out_of_range for an unknown key. The first call builds them, on
    /// whichever thread that is, and they never change afterwards.
    static const Rows& list();
    /// Whether anything in this process has paid for `list` yet.
    static bool IsBuilt();

    /// Reads the file's form: UTF-8, a line of column names, then a row to a line with tabs between its cells. There is
    /// no quoting; `\n` in a cell is a line feed. Throws std::runtime_error that names the line at fault.
    static Rows Parse(std::string_view text);
};

}  // namespace tessaline
