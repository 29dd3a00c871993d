#pragma once

#include "tables/Table.h"

namespace tessaline {

struct Class_LevelConfig {
    double id = 0;
    double LevelFemale = 0;  ///< The number of the level's UI template.
};

/// The order in which the levels are played, by `id` from 1.
struct LevelConfig {
    static const Table<Class_LevelConfig>& list();
};

}  // namespace tessaline
