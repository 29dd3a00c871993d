#pragma once

#include <string>

#include "tables/Table.h"

namespace tessaline {

struct Class_PricingTable {
    double Id = 0;
    std::string Name;
    std::string Name_EN;
    std::string Type;
    std::string Fron;
    double FristDouble = 0;
    double reset = 0;
    double Limit = 0;
    double Rewards = 0;
    double Price = 0;
    double Price_HKD = 0;
    double OriginalPrice = 0;
    double Sale = 0;
    std::string itemIosID;  ///< The product's identifier in the iOS store.
    std::string itemAndID;  ///< The product's identifier in the Android store.
};

/// The products on sale, by `Id`.
struct PricingTable {
    static const Table<Class_PricingTable>& list();
};

}  // namespace tessaline
