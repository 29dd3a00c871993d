/*
 * Turns numbers into display text and file names into numbers. The formatters first round with
 * RoundToEven where a precision is asked for, then print through DecimalText, which drops trailing
 * zeros. GetLocalLevel passes each listed template path through LevelNumber and keeps the order of
 * the listing. Nothing is stored between calls.
 */
#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "engine/assets/Template.h"
#include "framework/data/DataPath.h"
#include "framework/util/Tool.h"

namespace tessaline {
namespace {

std::string DecimalText(double number) {
    return fmt::format("{}", number == 0 ? 0 : number);  // Never "-0".
}

// Halves go to the even neighbour in the default rounding mode: 0.125 at 2 places is 12.5, then
// 12, then 0.12. From 1e16 on a double has no fraction left to round.
double RoundToEven(double number, int places) {
    const double shift = std::pow(10, places);
    return std::abs(number) < 1e16 ? std::nearbyint(number * shift) / shift : number;
}

// What remains after the erasing must be a number to its last character, so "1.5" passes and "3b"
// throws.
double LevelNumber(const std::string& path) {
    std::string name = std::filesystem::path(path).filename();
    for (std::size_t at; (at = name.find(DataPath::UILevel)) != std::string::npos;)
        name.erase(at, DataPath::UILevel.size());
    double number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc() || *end) throw std::invalid_argument("\"" + path + "\" is not named after a level");
    return number;
}

}  // namespace

// The table must stay ascending, as the first bound not below the rank wins: rank 7 falls under 10
// and earns 1500.
int Tool::GetRewardCoin(int rank) {
    constexpr std::pair<int, int> kCoinsUpToRank[] = {{0, 3000},  {1, 10000}, {2, 5000}, {3, 3000},
                                                      {10, 1500}, {20, 1000}, {50, 700}, {100, 400},
                                                      {200, 200}, {500, 100}, {1000, 50}};
    for (const auto& [last, coins] : kCoinsUpToRank)
        if (rank <= last) return coins;
    return 0;
}

// The unit is chosen before rounding: 1234567 at 2 places is 1.234567 of 1e6, hence "1.23M".
// Negative amounts reach no unit and are written out in full.
std::string Tool::GetRewardFormat(double reward, int decimalPlaces) {
    if (decimalPlaces < 0 || decimalPlaces > 15) throw std::out_of_range("a number has 0 to 15 decimal places");
    constexpr std::pair<double, char> kUnits[] = {{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    for (const auto& [unit, suffix] : kUnits)
        if (reward >= unit) return DecimalText(RoundToEven(reward / unit, decimalPlaces)) + suffix;
    return DecimalText(RoundToEven(reward, decimalPlaces));
}

std::string Tool::NumberFormat(double num) {
    return (num < 10 ? "0" : "") + DecimalText(num);
}

std::vector<double> Tool::GetLocalLevel() {
    std::vector<double> levels;
    // A single path that LevelNumber refuses ends the whole call with its exception.
    for (const std::string& path : Resources::List<Template>(DataPath::LevelUIPath))
        levels.push_back(LevelNumber(path));
    return levels;
}

}  // namespace tessaline
