#pragma once

#include "tables/Table.h"

namespace tessaline {

struct Class_InsectLevelUpConfig {
    double Level = 0;
    double NeedEXP = 0;
    double IsIntoIntAD = 0;  ///< 1 where reaching the level brings an interstitial ad, else 0.
};

/// What an insect needs to reach each `Level` from 2 to 22. Its ads fall on other levels than those of InsectLevelUp.
struct InsectLevelUpConfig {
    static const Table<Class_InsectLevelUpConfig>& list();
};

}  // namespace tessaline
