#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "bench/Bench.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "framework/data/DataMgr.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIName.h"
#include "game/board/UIGame.h"

namespace tessaline {
namespace {

/// Past the tutorial, and not to be stopped by a rating prompt.
PlayerData SeasonedPlayer() {
    PlayerData player;
    player.IsFirstStartGame = false;
    player.isAppReviewed = true;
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
    return std::filesystem::last_write_time(SavedPlayer(Application::DataFolder()));
}

/// The last free cell of a board is filled, and sets off four merges in a row.
void Cascade(benchmark::State& state) {
    Bench bench("Game", SeasonedPlayer());
    Camera camera;
    Samples plain, saving, drawing;
    for ([[maybe_unused]] auto pass : state) {
        DataMgr::playerData->Itemlv = {{5, 6, 1, 6, 5, 6, 7, 1, 7, 6, 2, 2, 0, 3, 3, 6, 7, 4, 7, 6, 5, 6, 4, 6, 5}};
        DataMgr::playerData->ready_itemlv = {{1, 0}};
        DataMgr::playerData->item_Score = 0;  // So that no prop reward covers the board.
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

/// What a player sees of the board, in window pixels: the middles of its cells, of the lit cells, of the pieces on it
/// and of those waiting to be placed, the game-over box's button to play again, and the close button of any other
/// pop-up, such as the offer of props that a score calls up.
struct BoardView {
    std::vector<Vec2> cells, lit, placed, ready;
    std::optional<Vec2> playAgain, close;
};

BoardView Look(Bench& bench) {
    BoardView view;
    for (const auto& entry : bench->Tree()) {
        const Vec2 middle = entry.rect.Center();
        if (entry.path.ends_with("/Grids/Grid")) {
            view.cells.push_back(middle);
            if (entry.sprite) view.lit.push_back(middle);  // A cell shows its highlight only while lit.
        } else if (entry.path.ends_with("/Items/Item")) {
            view.placed.push_back(middle);
        } else if (entry.path.ends_with("/readyMove/Item")) {
            view.ready.push_back(middle);
        } else if (entry.path.ends_with("/UIGameOver/retryBtn")) {
            view.playAgain = middle;
        } else if (entry.path.starts_with("Canvas/popUI/") && entry.path.ends_with("/CloseBtn")) {
            view.close = middle;
        }
    }
    return view;
}

void Tap(Bench& bench, Vec2 at) {
    bench->Down(at);
    bench->Up();
}

/// Where the first ready piece has to go for all of them to land on free cells; none while they fit nowhere.
std::optional<Vec2> FreeSpot(const BoardView& view) {
    if (view.cells.size() < 2 || view.ready.empty()) return std::nullopt;
    float pitch = std::numeric_limits<float>::max();
    for (const Vec2& other : view.cells)
        if (const float apart = glm::distance(view.cells[0], other); apart > 0) pitch = std::min(pitch, apart);
    const auto isFree = [&](Vec2 spot) {
        const auto near = [&](Vec2 at) { return glm::distance(at, spot) < pitch / 2; };
        return std::ranges::any_of(view.cells, near) && std::ranges::none_of(view.placed, near);
    };
    // A pair lies along one axis: the cell beside the first piece's, on the second's side.
    Vec2 toSecond{};
    if (view.ready.size() > 1) {
        const Vec2 apart = view.ready[1] - view.ready[0];
        toSecond = std::abs(apart.x) > std::abs(apart.y) ? Vec2{std::copysign(pitch, apart.x), 0}
                                                         : Vec2{0, std::copysign(pitch, apart.y)};
    }
    const auto spot =
        std::ranges::find_if(view.cells, [&](Vec2 cell) { return isFree(cell) && isFree(cell + toSecond); });
    return spot == view.cells.end() ? std::nullopt : std::optional(*spot);
}

/// Drags the ready pieces by the first of them, as a player does: towards the spot, then by what the eye sees is
/// still missing, and lets go once a cell is lit for each of them.
void DragTo(Bench& bench, Vec2 from, Vec2 spot) {
    Vec2 finger = spot;
    bench->Down(from);
    bench->Move(finger);
    for (int look = 0; look < 3; ++look) {
        const BoardView view = Look(bench);
        if (view.ready.empty() || view.lit.size() == view.ready.size()) break;
        finger += spot - view.ready[0];
        bench->Move(finger);
    }
    bench->Up();
}

int SavedLifetimeScore() {
    const auto saved = ReadFile(SavedPlayer(Application::DataFolder()));
    if (!saved) throw std::runtime_error("the game's save cannot be read");
    return FromJson<PlayerData>(*saved).life_score;
}

/// Plays as a player does, by pointer, and counts a drop only once the saved lifetime score shows that it landed. After
/// `placements`, plays on until the round is over and measures with the game-over box on the screen, then plays again.
class LongPlayer {
public:
    explicit LongPlayer(Bench& bench) : bench_(bench) {}

    struct Figures {
        int objects;
        double residentMiB;
    };

    Figures Play(int placements) {
        const int target = placed_ + placements;
        while (true) {
            const BoardView view = Look(bench_);
            if (view.playAgain) {
                if (placed_ >= target) break;
                PlayAgain(*view.playAgain);
            } else if (view.close) {
                Close(*view.close);
            } else {
                Drop(view);
            }
        }
        bench_->Wait(6);  // For the round's last effects to end.
        const Figures figures{CountObjects(Scene::Current().Root()), ResidentMiB()};
        const auto playAgain = Look(bench_).playAgain;
        if (!playAgain) throw std::runtime_error("the game-over box has gone by itself");
        PlayAgain(*playAgain);
        return figures;
    }

    int Placed() const { return placed_; }
    int Rounds() const { return rounds_; }

private:
    void Drop(const BoardView& view) {
        const int before = SavedLifetimeScore();
        if (const auto spot = FreeSpot(view)) {
            DragTo(bench_, view.ready.at(0), *spot);
        } else if (view.ready.size() > 1) {
            Tap(bench_, view.ready[0]);  // A quarter turn, for a pair that fits only the other way.
        }
        bench_->Wait(0.6);
        if (SavedLifetimeScore() > before) {
            ++placed_;
            missed_ = 0;
        } else if (++missed_ > kMostMisses) {
            throw std::runtime_error(
                fmt::format("no drop has landed in {} tries, after {} placements", missed_, placed_));
        }
    }

    void PlayAgain(Vec2 button) {
        Close(button);
        ++rounds_;
    }

    void Close(Vec2 button) {
        bench_->Wait(0.5);  // For the pop-up to open.
        Tap(bench_, button);
        bench_->Wait(3);  // For the advert after it to close itself, and the board to be dealt again.
    }

    /// In a row. A drop misses where it sees a cell as free that a merge is still emptying, and while the pieces
    /// turn or the game-over box is on its way.
    static constexpr int kMostMisses = 20;

    Bench& bench_;
    int placed_ = 0, rounds_ = 0, missed_ = 0;
};

/// Compares the end of a round after a hundred placements with one after ten thousand more.
void LongPlay(benchmark::State& state) {
    Bench bench("Game", SeasonedPlayer());
    const auto tree = bench->Tree();
    const auto start = std::ranges::find_if(
        tree, [](const Driver::Entry& entry) { return entry.path.ends_with("/UIMain/BG/StartBtn"); });
    if (start == tree.end()) return state.SkipWithError("no Play button on the main screen");
    Tap(bench, start->rect.Center());
    bench->Wait(0.7);
    LongPlayer player(bench);
    constexpr int kWarmUp = 100, kLongRun = 10'000;
    for ([[maybe_unused]] auto pass : state) {
        try {
            const auto before = player.Play(kWarmUp);
            const int placed = player.Placed(), rounds = player.Rounds();
            const auto after = player.Play(kLongRun);
            if (player.Placed() - placed < kLongRun) return state.SkipWithError("placed fewer than it set out to");
            state.counters["placements"] = player.Placed() - placed;
            state.counters["rounds"] = player.Rounds() - rounds;
            state.counters["objects_gained"] = after.objects - before.objects;
            state.counters["MiB_gained"] = after.residentMiB - before.residentMiB;
            state.counters["lifetime_score"] = SavedLifetimeScore();
        } catch (const std::runtime_error& error) {
            return state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(LongPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tessaline
