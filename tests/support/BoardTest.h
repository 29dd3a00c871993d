#pragma once

#include "framework/data/DataMgr.h"
#include "game/board/ItemManager.h"
#include "game/board/UIGame.h"
#include "support/AppTest.h"

namespace tessaline {

/// The game at its board, played by pointer. A layout is written as it looks: five rows from the top, each a digit or
/// a dot for every cell, with a space between the rows.
class BoardTest : public AppTest {
protected:
    static constexpr std::string_view kEmpty = "..... ..... ..... ..... .....";

    BoardTest();

    /// Saves `player` with this board and ready area, launches, and waits at the board until all is still.
    void Begin(std::string_view layout, std::vector<int> ready);
    /// Launches with whatever is saved, and goes to the board.
    void Resume();

    static UIGame& Board() { return *UIGame::Instance(); }
    static PlayerData& Player() { return *DataMgr::playerData; }
    static ItemManager::GameState State() { return ItemManager::Instance()->state; }
    PlayerData Saved() const;

    /// By the pictures on the screen.
    static std::string Layout();
    static std::string LayoutOf(const std::optional<std::vector<int>>& levels);
    static std::vector<int> ReadyLevels();
    static std::vector<Cell> LitCells();

    static Vec2 PixelOfCell(Cell cell);
    /// Picks the ready area up, unless it is held already, and holds its first piece over a pixel.
    void HoldAt(Vec2 pixel);
    void HoldOver(Cell cell) { HoldAt(PixelOfCell(cell)); }
    void LetGo();
    void Drop(Cell cell);
    void DropOnBin();
    void TapReadyArea() { Tap(PixelOf(*Board().readyMove)); }
    void DropBomb(Cell cell) { Drag(PixelOf(Get("BombBtn")), PixelOfCell(cell)); }
    /// Until no merge is running and the ready area has arrived.
    void UntilStill();

    /// What Begin saves: someone past the tutorial, whom no rating prompt or ad interrupts.
    PlayerData player;

private:
    bool holding_ = false;
};

}  // namespace tessaline
