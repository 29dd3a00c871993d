#pragma once

#include "tables/Table.h"

namespace tessaline {

struct Class_AllLevelConfig {
    double level = 0;
    double tipType = 0;  ///< 1 for a level with written hints, 2 for one without.
    double TitleId = 0;
    double tipID1 = 0;
    double tipID2 = 0;
    double PassId = 0;  ///< The message shown when the level is passed.
    double emoji = 0;   ///< 1 to 7.
};

/// The texts of each brain-teaser, by `level`. The four ids are keys of the language table, 0 for none.
struct AllLevelConfig {
    static const Table<Class_AllLevelConfig>& list();
};

}  // namespace tessaline
