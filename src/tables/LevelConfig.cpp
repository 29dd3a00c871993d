/*
 * Maps the 30 places in the playing order to level templates.
 */
#include "tables/LevelConfig.h"

namespace tessaline {

// The two numbers differ: id 4 plays template 1. No template occurs twice, and `at` throws for an
// id above 30.
const Table<Class_LevelConfig>& LevelConfig::list() {
    // clang-format off
    static const auto table = MakeTable(&Class_LevelConfig::id, {
        // id, LevelFemale
        { 1, 30}, { 2, 27}, { 3, 28}, { 4,  1}, { 5, 29}, { 6, 21}, { 7, 11}, { 8, 22}, { 9, 18}, {10, 12},
        {11,  7}, {12, 20}, {13, 14}, {14,  5}, {15,  2}, {16, 31}, {17, 33}, {18,  3}, {19, 34}, {20, 36},
        {21, 37}, {22, 38}, {23, 39}, {24,  4}, {25,  6}, {26,  8}, {27,  9}, {28, 10}, {29, 13}, {30, 15},
    });
    // clang-format on
    return table;
}

}  // namespace tessaline
