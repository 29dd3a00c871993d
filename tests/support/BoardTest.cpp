/*
 * Puts a board into the save file, launches the game on it, plays moves by pointer and reads the
 * outcome back as text. Begin writes the file and hands over to Resume, which enters the board.
 * Layout reads the pieces on the screen, while LayoutOf writes level numbers in the same form, so
 * the two can be compared. HoldAt and LetGo share the flag that tells whether the pointer is down.
 */
#include "support/BoardTest.h"

#include "engine/platform/Files.h"

namespace tessaline {
namespace {

// Rows are written from the top while y counts from the bottom, and the extra 1 skips the space
// after a row. On a board of 5, cell (1, 3) is at (5 - 1 - 3) * 6 + 1 = 7.
std::size_t PlaceInLayout(Cell cell) {
    return (kBoardSize - 1 - cell.y) * (kBoardSize + 1) + cell.x;
}

}  // namespace

BoardTest::BoardTest() {
    player.IsFirstStartGame = false;
    player.isAppReviewed = player.isVip = true;
}

void BoardTest::Begin(std::string_view layout, std::vector<int> ready) {
    player.Itemlv.emplace();
    // A dot lies two below '0' in ASCII, so it gives -2, which max turns into level 0.
    for (const Cell& cell : AllCells()) player.Itemlv->push_back(std::max(layout.at(PlaceInLayout(cell)) - '0', 0));
    player.ready_itemlv = std::move(ready);
    // The old run ends before the file is written, so nothing it saves on its way out can replace
    // this player.
    Quit();
    ReplaceFile(dataFolder / "PlayerData.txt", ToJson(player));
    Resume();
}

void BoardTest::Resume() {
    holding_ = false;
    Launch();
    Wait(2);  // Past the app-open ad, if there is one.
    Tap("StartBtn");
    Wait(0.6);
}

PlayerData BoardTest::Saved() const {
    return FromJson<PlayerData>(ReadFile(dataFolder / "PlayerData.txt").value());
}

std::string BoardTest::Layout() {
    std::string layout(kEmpty);
    for (const auto& piece : Board().Items->Children()) {
        const auto isUnder = [&](Cell cell) { return glm::distance(PixelOfCell(cell), PixelOf(*piece)) < 0.5f; };
        const auto cell = std::ranges::find_if(AllCells(), isUnder);
        if (cell == AllCells().end()) return "a piece is off its cell";
        char& shown = layout[PlaceInLayout(*cell)];
        if (shown != '.') return "two pieces share a cell";
        shown = piece->GetComponent<Image>()->GetSprite()->Path().back();
    }
    return layout;
}

std::string BoardTest::LayoutOf(const std::optional<std::vector<int>>& levels) {
    std::string layout(kEmpty);
    // Levels are stored column by column: cell (1, 3) reads index 1 * 5 + 3 = 8. Level 0 leaves
    // the dot.
    for (const Cell& cell : AllCells())
        if (const int level = levels.value().at(cell.x * kBoardSize + cell.y))
            layout[PlaceInLayout(cell)] = static_cast<char>('0' + level);
    return layout;
}

std::vector<int> BoardTest::ReadyLevels() {
    std::vector<int> levels;
    for (const auto& piece : Board().ReadyPieces()) levels.push_back(piece->numLv);
    return levels;
}

std::vector<Cell> BoardTest::LitCells() {
    std::vector<Cell> lit = AllCells();
    std::erase_if(lit, [](Cell cell) { return !Board().allGrid[cell.x][cell.y]->GetComponent<Image>()->IsEnabled(); });
    return lit;
}

Vec2 BoardTest::PixelOfCell(Cell cell) {
    return Screen::ToPixels(Board().Grids->ToWorld()(CellPosition(cell)));
}

void BoardTest::HoldAt(Vec2 pixel) {
    const SceneObject& first = Board().ReadyPieces().at(0)->Object();
    // Only the first call of a hold presses; later ones just move the pointer.
    if (!std::exchange(holding_, true)) driver->Down(PixelOf(first));
    // The target is meant for the first piece, so its offset from the finger is subtracted. A
    // piece 40 left of the area's origin gives (-40, 50), and the finger goes 40 right of the
    // target and 50 below it.
    const Vec2 fromFinger = Vec2(first.Position() - Board().readyMove->Position()) + Vec2{0, 50};
    driver->Move(Screen::ToPixels(Screen::ToWorld(pixel) - fromFinger));
}

void BoardTest::LetGo() {
    holding_ = false;
    driver->Up();
}

void BoardTest::Drop(Cell cell) {
    HoldOver(cell);
    LetGo();
}

void BoardTest::DropOnBin() {
    Drag(PixelOf(*Board().readyMove), PixelOf(Get("TrashBtn")));
}

void BoardTest::UntilStill() {
    ASSERT_TRUE(WaitUntil([] { return Board().IsAtRest(); }));
    Wait(0.6);
}

}  // namespace tessaline
