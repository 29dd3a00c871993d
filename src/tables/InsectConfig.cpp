/*
 * Holds the figures of an insect for levels 1 to 22.
 */
#include "tables/InsectConfig.h"

namespace tessaline {

// EXP is twice the Level, so level 7 has 14, and MoveTime is 10 throughout. MakeTable would keep
// the first of two rows with one Level.
const Table<Class_InsectConfig>& InsectConfig::list() {
    // clang-format off
    static const auto table = MakeTable(&Class_InsectConfig::Level, {
        // Level, EXP, MoveTime
        { 1,  2, 10}, { 2,  4, 10}, { 3,  6, 10}, { 4,  8, 10}, { 5, 10, 10},
        { 6, 12, 10}, { 7, 14, 10}, { 8, 16, 10}, { 9, 18, 10}, {10, 20, 10},
        {11, 22, 10}, {12, 24, 10}, {13, 26, 10}, {14, 28, 10}, {15, 30, 10},
        {16, 32, 10}, {17, 34, 10}, {18, 36, 10}, {19, 38, 10}, {20, 40, 10},
        {21, 42, 10}, {22, 44, 10},
    });
    // clang-format on
    return table;
}

}  // namespace tessaline
