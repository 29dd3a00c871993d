/*
 * Holds the one product on sale, under Id 51000.
 */
#include "tables/PricingTable.h"

namespace tessaline {

// Columns left out keep the defaults of the struct; those named have to follow its order of
// declaration.
const Table<Class_PricingTable>& PricingTable::list() {
    // clang-format off
    static const auto table = MakeTable(&Class_PricingTable::Id, {
        {
            .Id = 51000,
            .Name = "NO ADS",
            .Rewards = 100,
            .Price = 3.99,
            .Price_HKD = 28,
            .itemIosID = "com.ios.tessaline.iap0",
            .itemAndID = "com.and.tessaline.iap0",
        },
    });
    // clang-format on
    return table;
}

}  // namespace tessaline
