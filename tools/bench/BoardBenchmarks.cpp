#include <algorithm>

#include "bench/Bench.h"
#include "engine/platform/Application.h"
#include "framework/data/DataMgr.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIName.h"
#include "game/board/UIGame.h"

namespace tessaline {
namespace {

/// Past the tutorial, and not to be stopped by a rating prompt or a prop reward.
PlayerData SeasonedPlayer() {
    PlayerData player;
    player.IsFirstStartGame = false;
    player.isAppReviewed = true;
    player.item_Score = std::numeric_limits<int>::min();
    return player;
}

void OpenBoard(Bench& bench) {
    UIManager::Instance()->CloseUI(UIName::UIMain, true);
    UIManager::Instance()->CloseUI(UIName::UIGame, true);
    UIManager::Instance()->OpenUI(UIName::UIGame, false);
    bench->Wait(0.7);
}

void HoldOver(Bench& bench, Cell cell) {
    const UIGame& board = *UIGame::Instance();
    const Vec3 piece = board.ReadyPieces().at(0)->Object().Position();
    const Vec3 fromFinger = piece - board.readyMove->Position() + Vec3{0, 50, 0};
    bench->Down(Screen::ToPixels(piece));
    bench->Move(Screen::ToPixels(board.allGrid[cell.x][cell.y]->Object().Position() - fromFinger));
}

auto LastSave() {
    return std::filesystem::last_write_time(Application::DataFolder() / "PlayerData.txt");
}

/// The last free cell of a board is filled, and sets off four merges in a row.
void Cascade(benchmark::State& state) {
    Bench bench("Game", SeasonedPlayer());
    Camera camera;
    Samples plain, saving, drawing;
    for ([[maybe_unused]] auto pass : state) {
        DataMgr::playerData->Itemlv = {{5, 6, 1, 6, 5, 6, 7, 1, 7, 6, 2, 2, 0, 3, 3, 6, 7, 4, 7, 6, 5, 6, 4, 6, 5}};
        DataMgr::playerData->ready_itemlv = {{1, 0}};
        OpenBoard(bench);
        HoldOver(bench, {2, 2});
        camera.Paint();
        for (bool dropped = false; !dropped || !UIGame::Instance()->IsAtRest(); dropped = true) {
            const auto before = LastSave();
            const double frame = Milliseconds([&] { dropped ? bench->Frame() : bench->Up(); });
            (LastSave() == before ? plain : saving).Add(frame);
            drawing.Add(Milliseconds([&] { camera.Paint(); }));
        }
        bench->Wait(2);
    }
    plain.Report(state, "frame");
    saving.Report(state, "saving");
    drawing.Report(state, "drawing");
}
BENCHMARK(Cascade)->Iterations(20)->Unit(benchmark::kMillisecond);

/// Ten seconds on the main screen, and then ten on the board.
void LeftAlone(benchmark::State& state) {
    Bench bench("Game", SeasonedPlayer());
    Samples frames;
    int redraws = 0;
    const auto watch = [&] {
        Screen::TakeInvalidation();
        for (int frame = 0; frame < 600; ++frame) {
            frames.Add(Milliseconds([&] { bench->Frame(); }));
            redraws += Screen::TakeInvalidation();
        }
    };
    for ([[maybe_unused]] auto pass : state) {
        watch();
        OpenBoard(bench);
        watch();
    }
    frames.Report(state, "frame");
    state.counters["frames_drawn"] = redraws;
}
BENCHMARK(LeftAlone)->Iterations(1)->Unit(benchmark::kMillisecond);

int CountObjects(const SceneObject& object) {
    int count = 1;
    for (int i = 0; i < object.ChildCount(); ++i) count += CountObjects(object.Child(i));
    return count;
}

/// Drops the ready pieces on the first cells that take them, or starts a new round when there are none.
bool TryToPlace(Bench& bench) {
    UIGame& board = *UIGame::Instance();
    const auto ready = board.ReadyPieces();
    const auto isFree = [&](Cell cell) { return IsOnBoard(cell) && board.GridIsNull(cell); };
    // A pair lies from left to right, with its first piece on either side.
    const Cell toOther{ready.size() < 2 ? 0 : ready[0]->roatIndex == 0 ? 1 : -1, 0};
    const auto cell = std::ranges::find_if(AllCells(), [&](Cell at) { return isFree(at) && isFree(at + toOther); });
    if (ready.empty() || cell == AllCells().end()) {
        board.Init();
        return false;
    }
    HoldOver(bench, *cell);
    bench->Up();
    return true;
}

/// Compares a fresh round after a few placements with one after ten thousand more.
void LongPlay(benchmark::State& state) {
    Bench bench("Game", SeasonedPlayer());
    OpenBoard(bench);
    const auto play = [&](int placements) {
        while (placements > 0) {
            placements -= TryToPlace(bench);
            bench->Wait(0.6);
        }
        UIGame::Instance()->Init();
        bench->Wait(6);
        const UIGame& board = *UIGame::Instance();
        return std::pair{CountObjects(Scene::Current().Root()) - CountObjects(*board.readyMove), ResidentMiB()};
    };
    for ([[maybe_unused]] auto pass : state) {
        const auto before = play(100), after = play(10'000);
        state.counters["objects_gained"] = after.first - before.first;
        state.counters["MiB_gained"] = after.second - before.second;
        state.counters["lifetime_score"] = DataMgr::playerData->life_score;
    }
}
BENCHMARK(LongPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessaline
