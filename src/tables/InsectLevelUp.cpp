/*
 * Holds the experience needed for levels 2 to 15 and marks those with an ad.
 */
#include "tables/InsectLevelUp.h"

namespace tessaline {

// NeedEXP is 10 * Level * (Level - 1): level 5 needs 10 * 5 * 4 = 200.
const Table<Class_InsectLevelUp>& InsectLevelUp::list() {
    // clang-format off
    static const auto table = MakeTable(&Class_InsectLevelUp::Level, {
        // Level, NeedEXP, IsIntoIntAD
        { 2,   20, 0}, { 3,   60, 0}, { 4,  120, 1}, { 5,  200, 0}, { 6,  300, 0},
        { 7,  420, 1}, { 8,  560, 0}, { 9,  720, 0}, {10,  900, 1}, {11, 1100, 0},
        {12, 1320, 0}, {13, 1560, 1}, {14, 1820, 1}, {15, 2100, 0},
    });
    // clang-format on
    return table;
}

}  // namespace tessaline
