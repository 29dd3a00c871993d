/*
 * Writes the board into the player model and draws the levels of new pieces. SaveItemLayout fills
 * the model through WriteLayout before it saves. ChoiceRate picks a weight table by score, and
 * RandomNum draws a level from it.
 */
#include "game/board/ItemManager.h"

#include <algorithm>
#include <numeric>

#include "engine/platform/Random.h"
#include "framework/data/DataMgr.h"
#include "framework/util/SceneSingleton.h"
#include "game/board/UIGame.h"

namespace tessaline {

Handle<ItemManager> ItemManager::Instance() {
    return SceneSingleton(_instance);
}

void ItemManager::Describe(Fields& fields) {
    fields("rates", rates);
    fields("linkItems", linkItems);
    fields("lineColors", lineColors);
}

void ItemManager::OnCreate() {
    if (const auto parent = Object().Parent()) canvas = parent->GetComponent<Canvas>();
}

bool ItemManager::IsFull() const {
    const UIGame& board = *UIGame::Instance();
    return std::ranges::all_of(AllCells(), [&](Cell cell) { return static_cast<bool>(board.allItem[cell.x][cell.y]); });
}

void ItemManager::SaveItemLayout() const {
    WriteLayout(*DataMgr::playerData);
    DataMgr::SavaPlayerData();
}

void ItemManager::WriteLayout(PlayerData& player) const {
    const UIGame& board = *UIGame::Instance();
    std::vector<int> ready;
    for (const auto& piece : board.ReadyPieces()) ready.push_back(piece->numLv);
    // A lone level 3 is written as {3, 0}, and an empty ready area as {0}.
    if (ready.size() < 2) ready.push_back(0);

    // Takes the levels alone; the points that Settle also reports are not stored here.
    player.Itemlv = Flatten(board.Rules().Settle().levels);
    player.ready_itemlv = ready;
}

int ItemManager::ChoiceRate(int score, int num) const {
    if (UIGame::Instance()->test) return 4;
    // The bounds are inclusive: 15 still draws from Rate_1, and 16 from Rate_2. Above 100, `num`
    // matters as well.
    if (score <= 15) return RandomNum(Rate_1);
    if (score <= 30) return RandomNum(Rate_2);
    if (score <= 50) return RandomNum(Rate_3);
    if (score <= 100) return RandomNum(Rate_4);
    return RandomNum(num == 1 ? Rate_5_1 : Rate_5_2);
}

int ItemManager::RandomNum(std::span<const float> numRate) {
    // Draws up to the actual sum, so a table need not add up to 1.
    return LevelOfDraw(numRate, Random::Game().Between(0, std::accumulate(numRate.begin(), numRate.end(), 0.f)));
}

}  // namespace tessaline
