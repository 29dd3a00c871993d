/*
 * Holds the experience needed for levels 2 to 22 and marks those with an ad.
 */
#include "tables/InsectLevelUpConfig.h"

namespace tessaline {

// Up to level 15 NeedEXP equals that of InsectLevelUp, so a change there may be wanted here too.
const Table<Class_InsectLevelUpConfig>& InsectLevelUpConfig::list() {
    // clang-format off
    static const auto table = MakeTable(&Class_InsectLevelUpConfig::Level, {
        // Level, NeedEXP, IsIntoIntAD
        { 2,   20, 0}, { 3,   60, 0}, { 4,  120, 1}, { 5,  200, 0}, { 6,  300, 0},
        { 7,  420, 1}, { 8,  560, 0}, { 9,  720, 0}, {10,  900, 1}, {11, 1100, 0},
        {12, 1320, 0}, {13, 1560, 1}, {14, 1820, 0}, {15, 2100, 0}, {16, 2400, 1},
        {17, 2720, 0}, {18, 3060, 0}, {19, 3420, 1}, {20, 3800, 0}, {21, 4200, 1},
        {22, 4600, 0},
    });
    // clang-format on
    return table;
}

}  // namespace tessaline
