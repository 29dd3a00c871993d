#pragma once

#include "tables/Table.h"

namespace tessaline {

struct Class_InsectLevelUp {
    double Level = 0;
    double NeedEXP = 0;
    double IsIntoIntAD = 0;  ///< 1 where reaching the level brings an interstitial ad, else 0.
};

/// What an insect needs to reach each `Level` from 2 to 15.
struct InsectLevelUp {
    static const Table<Class_InsectLevelUp>& list();
};

}  // namespace tessaline
