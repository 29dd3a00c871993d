#pragma once

#include "tables/Table.h"

namespace tessaline {

struct Class_InsectConfig {
    double Level = 0;
    double EXP = 0;
    double MoveTime = 0;
};

/// An insect's experience and move time, by `Level` from 1.
struct InsectConfig {
    static const Table<Class_InsectConfig>& list();
};

}  // namespace tessaline
