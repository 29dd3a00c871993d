/*
 * Checks the built-in tables against rules and totals, so that an edited, lost or added row shows
 * up. Most tests pair an exact row count with a lookup by `at`, which throws for a missing key;
 * together they pin down the set of keys. Two helpers gather keys into ordered sets, one for
 * levels with an ad and one for text keys, and the last test looks those text keys up in the
 * language table.
 */
#include <gmock/gmock.h>

#include <set>
#include <vector>

#include "localization/LanguageTable.h"
#include "tables/AllLevelConfig.h"
#include "tables/InsectConfig.h"
#include "tables/InsectLevelUp.h"
#include "tables/InsectLevelUpConfig.h"
#include "tables/LevelConfig.h"
#include "tables/PricingTable.h"

namespace tessaline {
namespace {

using testing::ElementsAre;
using Level = Class_AllLevelConfig;

template <class Row>
std::set<double> LevelsWithAnAd(const Table<Row>& table) {
    // The set sorts the levels, so the expected lists hold whatever order the table is walked in.
    std::set<double> levels;
    for (const auto& [level, row] : table)
        if (row.IsIntoIntAD == 1) levels.insert(level);
    return levels;
}

std::set<double> TextsNamedBy(double Level::*column) {
    std::set<double> keys;
    for (const auto& [level, row] : AllLevelConfig::list()) keys.insert(row.*column);
    // A column holds 0 where a row names no text, so 0 is not a key to look up.
    keys.erase(0);
    return keys;
}

TEST(Tables, PricingHoldsTheNoAdsProduct) {
    ASSERT_EQ(PricingTable::list().size(), 1u);
    const Class_PricingTable& product = PricingTable::list().at(51000);
    EXPECT_EQ(product.itemAndID, "com.and.tessaline.iap0");
    EXPECT_EQ(product.Price, 3.99);
    EXPECT_THROW(PricingTable::list().at(51001), std::out_of_range);
}

TEST(Tables, ThirtyLevelsEachHaveATemplateOfTheirOwn) {
    std::set<double> templates;
    for (int id = 1; id <= 30; ++id) templates.insert(LevelConfig::list().at(id).LevelFemale);
    // A set drops duplicates, so 30 entries mean that no two levels share a template.
    EXPECT_EQ(templates.size(), 30u);
    EXPECT_EQ(LevelConfig::list().size(), 30u);
    EXPECT_EQ(LevelConfig::list().at(4).LevelFemale, 1);
}

TEST(Tables, InsectsFollowTheirCurves) {
    EXPECT_EQ(InsectConfig::list().size(), 22u);
    for (int level = 1; level <= 22; ++level)
        EXPECT_THAT(InsectConfig::list().at(level), testing::FieldsAre(level, 2 * level, 10));

    // Level 2 needs 10 * 2 * 1 = 20 and level 21 needs 4200. Level 22 leaves the curve, which
    // would give 4620.
    const auto needed = [](int level) { return level == 22 ? 4600 : 10 * level * (level - 1); };
    EXPECT_EQ(InsectLevelUp::list().size(), 14u);
    for (int level = 2; level <= 15; ++level) EXPECT_EQ(InsectLevelUp::list().at(level).NeedEXP, needed(level));
    EXPECT_EQ(InsectLevelUpConfig::list().size(), 21u);
    for (int level = 2; level <= 22; ++level) EXPECT_EQ(InsectLevelUpConfig::list().at(level).NeedEXP, needed(level));

    EXPECT_THAT(LevelsWithAnAd(InsectLevelUp::list()), ElementsAre(4, 7, 10, 13, 14));
    EXPECT_THAT(LevelsWithAnAd(InsectLevelUpConfig::list()), ElementsAre(4, 7, 10, 13, 16, 19, 21));
}

TEST(Tables, BrainTeasersHaveTheTextsTheirKindCallsFor) {
    EXPECT_EQ(AllLevelConfig::list().size(), 287u);
    for (const auto& [level, row] : AllLevelConfig::list()) {
        SCOPED_TRACE(level);
        // The ranges hold 110 + 7 levels here and 170 from 1001 on, which makes the 287 rows
        // counted above.
        const bool inStory = (level >= 1 && level <= 110) || (level >= 117 && level <= 123);
        const bool hasHints = inStory && level != 39 && level != 119 && level != 120;
        EXPECT_TRUE(inStory || (level >= 1001 && level <= 1170));
        EXPECT_EQ(row.tipType, hasHints ? 1 : 2);
        EXPECT_NE(row.TitleId, 0);
        EXPECT_EQ(row.tipID1 != 0, hasHints);
        // A second hint is optional, but it may not stand where there is no first.
        EXPECT_TRUE(hasHints || row.tipID2 == 0);
        EXPECT_EQ(row.PassId != 0, inStory);
        EXPECT_TRUE(row.emoji >= 1 && row.emoji <= 7);
    }
    EXPECT_THAT(AllLevelConfig::list().at(1), testing::FieldsAre(1, 1, 30, 56, 0, 57, 1));
    EXPECT_THAT(AllLevelConfig::list().at(38), testing::FieldsAre(38, 1, 202, 203, 0, 204, 6));
    EXPECT_THAT(AllLevelConfig::list().at(1170), testing::FieldsAre(1170, 2, 10233, 0, 0, 0, 4));
}

TEST(Tables, BrainTeasersNameOnlyTextsThatExist) {
    std::set<double> named;
    std::vector<std::size_t> counts;
    for (const auto column : {&Level::TitleId, &Level::tipID1, &Level::tipID2, &Level::PassId}) {
        std::set<double> keys = TextsNamedBy(column);
        // The size is taken before the merge, which moves keys out of this set.
        counts.push_back(keys.size());
        named.merge(keys);
    }
    EXPECT_THAT(counts, ElementsAre(281, 112, 75, 115));
    // The four counts add up to 583, so two of the keys recur across columns.
    EXPECT_EQ(named.size(), 581u);
    for (const double key : named) EXPECT_TRUE(LanguageTable::list().contains(key)) << key;
}

}  // namespace
}  // namespace tessaline
