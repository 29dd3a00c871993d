/*
 * Builds the screen of a round and keeps what it shows of the board. OnCreateUI hooks into saving,
 * wires the buttons and builds the empty cells; OnFirstFrame then starts the tutorial or restores
 * the saved pieces. PutOnBoard and TakeOffBoard change a cell's flag and its entry in allItem
 * together, so that the two agree. The rules keep a board of their own in cascade_, which has to
 * be told of each piece separately.
 */
#include "game/board/UIGame.h"

#include <fmt/core.h>

#include "engine/assets/Template.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/DataMgr.h"
#include "framework/data/DataPath.h"
#include "framework/screens/PopUpStack.h"
#include "framework/screens/UIEventListener.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIName.h"
#include "framework/util/SceneSingleton.h"
#include "game/board/ItemManager.h"

namespace tessaline {
namespace {

constexpr float kTallScreenScale = 0.9f;

// The first test takes very large screens whatever their shape, such as 2000 x 3000. For the rest
// the ratio decides: 1080 x 1920 gives 1.78 and is not tall, 1080 x 2340 gives 2.17 and is.
// Without the casts the division would drop the fraction.
bool IsTall(Vec2i pixels) {
    return (pixels.x >= 1440 && pixels.y >= 2960) ||
           static_cast<float>(pixels.y) / static_cast<float>(pixels.x) >= 1.8f;
}

SceneObject& InstantiatePart(std::string_view name, SceneObject& parent) {
    return Instantiate(fmt::format("{}{}", DataPath::ItemPath, name), parent);
}

}  // namespace

Handle<UIGame> UIGame::Instance() {
    return SceneSingleton(_instance);
}

void UIGame::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("life_score_tex", life_score_tex);
    fields("trash_tex", trash_tex);
    fields("bomb_tex", bomb_tex);
    fields("curScore", curScore);
    fields("bestScore", bestScore);
    fields("trashAddImg", trashAddImg);
    fields("bombAddImg", bombAddImg);
    fields("Items", Items);
    fields("Grids", Grids);
    fields("readyMove", readyMove);
    fields("Tip", Tip);
    fields("propMask", propMask);
    fields("record_tex", record_tex);
    fields("eff", eff);
    fields("shouzhi", shouzhi);
    fields("bombPos", bombPos);
    fields("bombAn", bombAn);
    fields("sp", sp);
    fields("test", test);
    fields("trashBin", trashBin_);
    fields.Action("OpenPauseMenu", [] {
        PlayClickSound();
        OpenPopUp(UIName::UIPause);
    });
}

void UIGame::OnCreateUI() {
    // DataMgr's hook can outlast this screen, so it holds a handle and tests it instead of relying
    // on `this`.
    DataMgr::addInFlight = [self = HandleTo(this)](PlayerData& saved) {
        if (self) self->AddInFlight(saved);
    };
    FitScreen();
    Register("Bg/PauseBtn").onClick = std::bind_front(&UIGame::OnPauseBtnClick, this);
    Register("Bg/PropBtn/TrashBtn").onClick = std::bind_front(&UIGame::OnTrashBtnClick, this);
    Register("Bg/PropBtn/BombBtn").onClick = std::bind_front(&UIGame::OnBombBtnClick, this);
    ShowPropCounts();
    // Zero points leave the scores as they are but fill their labels; the threshold checks and the
    // save run as well.
    ScoreChange(0);
    BuildCells();
}

void UIGame::FitScreen() {
    if (IsTall(Screen::Size())) {
        sp->SetLocalScale(kTallScreenScale);
        readyMove->SetLocalScale(kTallScreenScale);
    }
    if (Screen::Size() == Vec2i{2048, 2732}) {
        SceneObject& plate = *life_score_tex->Object().Parent();
        // Zeroes x and keeps y and z, which puts the plate level with its parent's origin.
        plate.SetLocalPosition(plate.LocalPosition() * Vec3{0, 1, 1});
    }
}

// Has to run before any piece is loaded, because LoadItemCreate dereferences the cell in allGrid.
void UIGame::BuildCells() {
    for (const Cell& cell : AllCells()) {
        const auto grid = InstantiatePart("Grid", *Grids).GetComponent<Grid>();
        grid->Object().SetLocalPosition(CellPosition(cell));
        grid->GridPos = cell;
        allGrid[cell.x][cell.y] = grid;
    }
}

void UIGame::OnFirstFrame() {
    DataMgr::playerData->IsFirstStartGame ? StartTutorial() : RestoreLayout();
    // Lets OpenThresholdPopUp ask for a rating again during this visit.
    DataMgr::playerData->RateReset = false;
}

void UIGame::RestoreLayout() {
    const PlayerData& player = *DataMgr::playerData;
    // The saved board may be full, so OnFrame has to choose between play and game over.
    ItemManager::Instance()->state = ItemManager::GameState::CHECK;
    // The layout is saved column by column: cell (2, 3) is entry 2 * kBoardSize + 3. Level 0
    // creates nothing.
    for (const Cell& cell : AllCells())
        if (const int level = SavedLevel(player.Itemlv, cell.x * kBoardSize + cell.y))
            LoadItemCreate(cell.x, cell.y, level);

    const int first = SavedLevel(player.ready_itemlv, 0), second = SavedLevel(player.ready_itemlv, 1);
    if (first == 0) return ReadyAreaCreate(HasDoubleSpace());
    // A pair with no room for it would leave the round neither playable nor over.
    const bool isPair = second != 0 && (HasDoubleSpace() || IsLost());
    // A saved pair 3, 5 comes back as a single 3 when free cells remain but no two of them touch.
    LoadReadyItem(isPair ? 2 : 1, first, second);
}

Handle<Item> UIGame::FindItemWithPos(Cell pos) const {
    return IsOnBoard(pos) ? allItem[pos.x][pos.y] : nullptr;
}

Item::Group UIGame::PlacedPieces() const {
    Item::Group pieces;
    for (const Cell& cell : AllCells())
        if (const auto piece = FindItemWithPos(cell); piece && !piece->IsLeaving()) pieces.push_back(piece);
    return pieces;
}

Item& UIGame::CreatePiece(SceneObject& parent, int level) {
    Item& piece = *InstantiatePart("Item", parent).GetComponent<Item>();
    piece.SetLevel(level);
    return piece;
}

// The piece goes into both the shown board and the rules' board; without the second, no merge
// would reckon with it.
void UIGame::LoadItemCreate(int x, int y, int lv) {
    Item& piece = CreatePiece(*Items, lv);
    piece.load = true;
    PutOnBoard(piece, *allGrid[x][y]);
    cascade_.Put({x, y}, lv);
}

// Does not tell the rules. LoadItemCreate does so with Put, and ReadyPut with Place once all its
// pieces stand.
void UIGame::PutOnBoard(Item& piece, Grid& cell) {
    piece.Object().SetParent(Items);
    piece.StandOn(cell);
    allItem[cell.GridPos.x][cell.GridPos.y] = piece;
    cell.hasItem = true;
}

// The cell can be filled again at once, though the object still exists. Destroying it is left to
// others, such as Show for a vanished piece.
void UIGame::TakeOffBoard(Item& piece) {
    piece.choiceGrid->hasItem = false;
    allItem[piece.self_pos.x][piece.self_pos.y] = nullptr;
    piece.Leave();
}

void UIGame::OnPauseBtnClick(const PointerEvent&) {
    PlayClickSound();
    OpenPopUp(UIName::UISetting);
}

bool UIGame::OpenPopUp(const std::string& name) {
    // Without a board there is no round to protect, and the pop-up may open.
    if (const auto board = Instance(); board && board->IsRoundOver()) return false;
    ItemManager::Instance()->state = ItemManager::GameState::UI;
    UIManager::Instance()->OpenUI(name, true);
    return true;
}

bool UIGame::IsUnderPopUp() {
    return UIManager::Instance()->popUI->GetComponent<PopUpStack>()->IsBlocking();
}

}  // namespace tessaline
