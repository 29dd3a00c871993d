/*
 * Turns what the rules decide into changes of pieces, scores and the saved layout. CatchUp fetches
 * the events due by now, and Show replays them in order. Each event names only a cell, so the
 * piece is looked up when its turn comes and the earlier events must have been shown by then.
 */
#include "engine/platform/Time.h"
#include "framework/data/DataMgr.h"
#include "game/board/ItemManager.h"
#include "game/board/UIGame.h"

namespace tessaline {

void UIGame::CatchUp() {
    Show(cascade_.Advance(Time::Now()));
}

void UIGame::Show(const Cascade::Events& events) {
    if (events.empty()) return;
    const DataMgr::OneSave together;  // Written once all is shown, when the board agrees with the rules again.
    const auto scored = [this](int points) {
        if (points != 0) ScoreChange(points);
    };
    const auto piece = [this](Cell cell) -> Item& { return *FindItemWithPos(cell); };
    for (const Cascade::Event& event : events) {
        if (const auto* merge = std::get_if<Cascade::Merge>(&event)) {
            piece(merge->group[0].cell).InLinkAreaCanLink(*merge);
            scored(merge->points);
        } else if (const auto* levelUp = std::get_if<Cascade::LevelUp>(&event)) {
            piece(levelUp->cell).LevelUp(levelUp->level);
            scored(levelUp->points);
        } else if (const auto* end = std::get_if<Cascade::MergeEnd>(&event)) {
            Item& origin = piece(end->cell);
            // A vanished piece gives up its cell and its entry in allItem before its object is
            // destroyed.
            if (end->vanished) {
                TakeOffBoard(origin);
                origin.Object().Destroy();
            } else {
                origin.EndMerge();
            }
            ItemManager::Instance()->SaveItemLayout();
        } else if (std::holds_alternative<Cascade::DropEnd>(event)) {
            ItemManager::Instance()->SaveItemLayout();
            // CHECK makes OnFrame decide whether play goes on; the tutorial is kept out because
            // its state is NEW.
            if (!InTutorial()) ItemManager::Instance()->state = ItemManager::GameState::CHECK;
        } else if (const auto* taken = std::get_if<Cascade::Taken>(&event)) {
            TakeOffBoard(piece(taken->cell));
            scored(taken->points);
        }
    }
}

}  // namespace tessaline
