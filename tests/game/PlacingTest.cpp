#include <random>

#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/ui/Input.h"
#include "support/BoardTest.h"

namespace tessaline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ItemManager::GameState;

class Placing : public BoardTest {
protected:
    static bool IsHome() { return glm::length(Board().readyMove->LocalPosition()) < 0.01f; }
    static Vec2 SlotOf(int piece) { return Board().ReadyPieces().at(piece)->Object().LocalPosition(); }
};

TEST_F(Placing, APairLightsItsCellsOnlyWhileBothAreFreeAndLandsOnThem) {
    Begin("..... ..... ...6. ..... .....", {2, 5});
    HoldOver({0, 0});
    EXPECT_THAT(LitCells(), ElementsAre(Cell{0, 0}, Cell{1, 0}));
    for (const Cell& blocked : {Cell{2, 2}, Cell{3, 2}, Cell{4, 0}}) {
        HoldOver(blocked);
        EXPECT_THAT(LitCells(), IsEmpty());
    }
    LetGo();
    Wait(0.51);
    EXPECT_TRUE(IsHome());

    Drop({1, 2});
    EXPECT_EQ(Layout(), "..... ..... .256. ..... .....");
    EXPECT_EQ(LayoutOf(Saved().Itemlv), Layout());
    EXPECT_THAT(*Saved().ready_itemlv, ElementsAre(0));
    EXPECT_EQ(TextOf("curScore"), "Current:2");
    EXPECT_THAT(LitCells(), IsEmpty());
    EXPECT_TRUE(IsHome() && !ReadyLevels().empty());
}

TEST_F(Placing, APairHeldStillNeedsNoFrameAndStillLightsAndLandsAfterTheRest) {
    Begin("..... ..... ...6. ..... .....", {2, 5});
    HoldOver({0, 0});
    Wait(1);  // Past whatever the pick-up set going.
    EXPECT_EQ(driver->app.engine.SecondsUntilDue(), kNeverDue);
    const auto frame = Time::Frame();
    Wait(8);
    EXPECT_EQ(Time::Frame(), frame + 1) << "the wait's first frame, and then a rest";
    EXPECT_THAT(LitCells(), ElementsAre(Cell{0, 0}, Cell{1, 0}));

    HoldOver({1, 2});
    EXPECT_THAT(LitCells(), ElementsAre(Cell{1, 2}, Cell{2, 2}));
    LetGo();
    EXPECT_EQ(Layout(), "..... ..... .256. ..... .....");
}

TEST_F(Placing, APieceAnywhereOverTheBoardIsOverExactlyOneCell) {
    options.size = {540, 1170};  // Tall, so the board is scaled and its edges are not round numbers.
    Begin(kEmpty, {1, 0});
    EXPECT_EQ(Board().sp->LocalScale().x, 0.9f);
    const Vec2 from = PixelOfCell({0, 0}), to = PixelOfCell({4, 4});
    for (int i = -3; i <= 35; ++i) {
        HoldAt(glm::mix(from, to, i / 32.f));  // Every eighth stop is a corner where four cells meet.
        ASSERT_EQ(LitCells().size(), 1U) << i;
    }
}

TEST_F(Placing, AFlickWithinOneFrameLandsWhereItEnds) {
    Begin(kEmpty, {1, 0});
    HoldOver({0, 0});
    Input::Current().Move(PixelOfCell({4, 4}) + Vec2{0, 25});
    LetGo();
    EXPECT_EQ(Layout(), "....1 ..... ..... ..... .....");
}

TEST_F(Placing, APairIsRefusedOnOneCellOrOnADiagonal) {
    Begin(kEmpty, {1, 2});
    HoldAt(PixelOfCell({2, 2}) - Vec2{45, 0});  // Both just inside the same cell.
    EXPECT_TRUE(Board().ReadyCanPut());
    LetGo();
    Wait(0.6);

    TapReadyArea();
    Frames(6);
    HoldAt(PixelOfCell({2, 2}) + Vec2{30, 30});  // Slanted, in mid-turn.
    const auto pieces = Board().ReadyPieces();
    ASSERT_EQ(glm::abs(pieces[0]->choiceGrid->GridPos - pieces[1]->choiceGrid->GridPos), Cell(1, 1));
    LetGo();
    EXPECT_EQ(Layout(), kEmpty);
}

TEST_F(Placing, ATapTurnsAPairClockwiseButNotTwiceInOneTurnAndNeverASinglePiece) {
    Begin(kEmpty, {5, 3});
    EXPECT_THAT(ReadyLevels(), ElementsAre(3, 5));
    EXPECT_EQ(SlotOf(0), Vec2(90, 0));
    TapReadyArea();
    TapReadyArea();
    Wait(0.6);
    EXPECT_EQ(SlotOf(0), Vec2(0, -90));
    Drop({0, 0});
    EXPECT_EQ(Layout(), "..... ..... ..... 5.... 3....");

    Begin(kEmpty, {1, 0});
    for (int tap = 0; tap < 3; ++tap) {
        TapReadyArea();
        Wait(0.6);
    }
    EXPECT_EQ(SlotOf(0), Vec2(0, 0));
}

TEST_F(Placing, APiecePlacedInMidFlightOrMidTurnStaysOnItsCellAndTheNextPairIsNotTurned) {
    Begin(kEmpty, {1, 2});
    TapReadyArea();
    Frames(20);
    Drop({0, 4});
    for (const auto& piece : Board().ReadyPieces()) piece->Object().Destroy();
    Board().LoadReadyItem(2, 3, 4);
    Frames(20);
    EXPECT_EQ(Board().ReadyPieces()[0]->roatIndex, 0);
    Drop({3, 0});
    UntilStill();
    EXPECT_EQ(Layout(), "1.... 2.... ..... ..... ...34");
    for (const auto& piece : Board().PlacedPieces())
        EXPECT_EQ(piece->Object().LocalScale().x * piece->img->GetColor().a, 1);
}

TEST_F(Placing, TheReadyAreaCaughtOnItsWayHomeStillPlacesAndComesHome) {
    Begin("..... ..... ..6.. ..... .....", {1, 0});
    Drop({2, 2});
    Frames(5);
    HoldOver({0, 4});
    Wait(0.6);
    LetGo();
    EXPECT_EQ(Layout(), "1.... ..... ..6.. ..... .....");
    EXPECT_TRUE(IsHome());
}

TEST_F(Placing, MergesCascadeAndScore) {
    const struct {
        const char* before;
        std::vector<int> ready;
        const char* after;
        int points;
    } cases[] = {
        {"..... ..... .1... ..... .....", {1, 0}, "..... ..... .11.. ..... .....", 1},
        {"..... .1.1. ..... .1.1. .....", {1, 0}, "..... .1.1. ..1.. .1.1. .....", 1},
        {"..... ..3.. .3.3. ..3.. .....", {3, 0}, "..... ..... ..4.. ..... .....", 2},
        {"..2.. ..2.. 11.33 ..... .....", {1, 0}, "..... ..... ..4.. ..... .....", 4},
        {"..... ..... 77... ..... .....", {7, 0}, "..... ..... ..... ..... .....", 4},
        {"..... ...2. 11... ..... .....", {1, 2}, "..... ..... ..3.. ..... .....", 4},  // The cascade takes the second.
        {"..... ....4 11..4 ..... .....", {1, 4}, "..... ..... ..25. ..... .....", 4},
    };
    for (const auto& [before, ready, after, points] : cases) {
        Begin(before, ready);
        Drop({2, 2});
        UntilStill();
        EXPECT_EQ(Layout(), after);
        EXPECT_EQ(LayoutOf(Saved().Itemlv), after);
        EXPECT_EQ(Saved().Bureauscore, points) << before;
        EXPECT_EQ(State(), GAME);
    }
}

TEST_F(Placing, AMergeKeepsItsTimesAndEverySaveOnTheWayHoldsWhereItsCascadeEnds) {
    Begin("..7.. ..7.. 66... ..... .....", {6, 0});
    Drop({2, 2});
    const Handle<Item> origin = Board().FindItemWithPos({2, 2});
    EXPECT_TRUE(Board().GridIsNull({0, 2}) && !ReadyLevels().empty());
    EXPECT_EQ(LayoutOf(Saved().Itemlv), kEmpty);  // The sixes make a seven, and the three sevens vanish.
    Frames(17);
    EXPECT_EQ(origin->numLv, 6);
    Frames();
    EXPECT_EQ(origin->numLv, 7);
    EXPECT_TRUE(Shown("LevelUp"));

    Frames(24 + 18);
    EXPECT_EQ(origin->numLv, 8);
    ItemManager::Instance()->SaveItemLayout();
    EXPECT_EQ(LayoutOf(Saved().Itemlv), kEmpty);
    EXPECT_EQ(Layout(), "..... ..... ..7.. ..... .....");
    Frames(24);
    EXPECT_TRUE(!origin && Board().GridIsNull({2, 2}) && Shown("LevelUp"));
    Wait(2);
    EXPECT_FALSE(Shown("LevelUp"));
}

TEST_F(Placing, WheneverTheProgramStopsTheSavedScoresAgreeWithTheSavedBoard) {
    const struct {
        const char* before;
        int ready;
        const char* after;
        int points;
    } cases[] = {
        {"..... ..3.. .3.3. ..3.. .....", 3, "..... ..... ..4.. ..... .....", 2},
        {"..... ..... 77... ..... .....", 7, kEmpty.data(), 4},
    };
    for (const auto& [before, ready, after, points] : cases) {
        SCOPED_TRACE(before);
        Begin(before, {ready, 0});
        Drop({2, 2});
        // The drop's save already holds the level that the merge is earning, and so its point.
        for (int frame = 0; frame < 60; ++frame, Frames()) {
            const PlayerData saved = Saved();
            EXPECT_EQ(LayoutOf(saved.Itemlv), after) << frame;
            EXPECT_EQ(std::tuple(saved.Bureauscore, saved.life_score, saved.item_Score, saved.maxScore),
                      std::tuple(points, points, points, points))
                << frame;
        }
    }
}

TEST_F(Placing, AtEveryFrameOfACascadeTheSavedScoresAgreeWithTheSavedBoard) {
    // A placement is a piece and a point, and a merge of three turns two pieces into a point: twice the score and
    // the pieces add up to the same sum before the drop and to three more after it, whatever the cascade has done.
    const auto sum = [](const PlayerData& saved) {
        return 2 * saved.Bureauscore +
               static_cast<int>(std::ranges::count_if(*saved.Itemlv, [](int level) { return level > 0; }));
    };
    Begin("..2.. ..2.. 11.33 ..... .....", {1, 0});
    const int before = sum(Saved());
    Drop({2, 2});
    for (int frame = 0; frame < 150; ++frame, Frames()) {
        const PlayerData saved = Saved();
        ASSERT_EQ(sum(saved), before + 3)
            << "frame " << frame << ": " << LayoutOf(saved.Itemlv) << ", " << saved.Bureauscore << " points";
        EXPECT_EQ(std::tuple(saved.life_score, saved.item_Score, saved.maxScore),
                  std::tuple(saved.Bureauscore, saved.Bureauscore, saved.Bureauscore));
    }
    EXPECT_EQ(LayoutOf(Saved().Itemlv), "..... ..... ..4.. ..... .....");
}

TEST_F(Placing, ACascadeCutShortComesBackAsBeforeTheDropOrAsAfterItsEnd) {
    constexpr std::string_view before = "..1.. ..1.. 22.33 ..... .....", after = "..... ..... ..4.. ..... .....";
    const auto agrees = [&](const PlayerData& saved) {
        const std::string layout = LayoutOf(saved.Itemlv);
        return (layout == before && saved.Bureauscore == 0 && saved.ready_itemlv->at(0) == 1) ||
               (layout == after && saved.Bureauscore == 4 && saved.life_score == 4);
    };
    Begin(before, {1, 0});
    Drop({2, 2});
    int frames = 0;
    for (; !Board().IsAtRest(); ++frames, Frames()) ASSERT_TRUE(agrees(Saved())) << "frame " << frames;
    EXPECT_GT(frames, 100);
    EXPECT_TRUE(agrees(Saved()));

    // A second drop while the cascade runs.
    Begin(before, {1, 0});
    Drop({2, 2});
    Frames(30);
    ASSERT_EQ(ReadyLevels().size(), 1);
    const std::string both = "..... ..... ..4.. ..... ...." + std::to_string(ReadyLevels()[0]);
    Drop({4, 0});
    for (frames = 0; !Board().IsAtRest(); ++frames, Frames()) {
        ASSERT_EQ(LayoutOf(Saved().Itemlv), both) << "frame " << frames;
        ASSERT_EQ(Saved().Bureauscore, 5) << "frame " << frames;
    }

    // Killed at any of these frames, the next launch finds a board at rest.
    for (const int cut : {0, 20, 45, 70, 100}) {
        Begin(before, {1, 0});
        Drop({2, 2});
        Frames(cut);
        Resume();
        UntilStill();
        EXPECT_EQ(Layout(), after) << "cut at frame " << cut;
        EXPECT_EQ(TextOf("curScore"), "Current:4") << "cut at frame " << cut;
    }
}

TEST_F(Placing, TheSaveAtTheDropHoldsTheBoardThatTheCascadeEndsWith) {
    // Three arms of two around the drop, one for each level that it rises through, and other pieces at random, so
    // that cascades branch, run on beyond the arms, take the second of a pair and clear sevens.
    Random random(7);
    for (int round = 0; round < 30; ++round) {
        const int first = random.Below(1, 5);
        std::array<int, 3> arms{first, first + 1, first + 2};
        std::ranges::shuffle(arms, std::mt19937(round));
        std::string layout(kEmpty);
        for (char& cell : layout)
            if (cell == '.' && random.Below(0, 2) > 0) cell = static_cast<char>('0' + random.Below(1, 8));
        for (const auto& [arm, places] : {std::pair{0, std::array{2, 8}}, {1, {13, 12}}, {2, {20, 26}}})
            for (const int place : places) layout[place] = static_cast<char>('0' + arms[arm]);
        layout[14] = layout[15] = '.';  // (2, 2) and (3, 2), where the drop goes.
        Begin(layout, {first, round % 2 ? random.Below(1, 8) : 0});
        Drop({2, 2});
        const PlayerData atDrop = Saved();
        UntilStill();
        EXPECT_EQ(LayoutOf(atDrop.Itemlv), Layout()) << layout;
        EXPECT_EQ(atDrop.Bureauscore, Player().Bureauscore) << layout;
    }
}

TEST_F(Placing, ASecondDropInTheFrameOfACascadesCheckIsSavedAsPlayEndsIt) {
    // The second drop lands, at one of these frames, in the very frame in which the first drop's cascade checks again.
    player.Bureauscore = player.life_score = player.maxScore = 10;
    player.IsPlayGame = true;
    int beforeTheCheck = 0;
    for (int gap = 30; gap <= 45; ++gap) {
        Begin("..4.. ..43. 22..1 ...21 ...2.", {1, 0});
        Drop({3, 2});
        Frames(gap);
        ASSERT_EQ(ReadyLevels(), std::vector{2});
        Drop({2, 2});
        std::vector<std::pair<std::string, int>> saves;
        for (; !Board().IsAtRest(); Frames()) saves.emplace_back(LayoutOf(Saved().Itemlv), Saved().Bureauscore);
        beforeTheCheck += Layout() == "..4.. ..4.. ...4. ..... .....";
        for (const auto& [layout, points] : saves) {
            ASSERT_EQ(layout, Layout()) << "gap " << gap;
            ASSERT_EQ(points, Player().Bureauscore) << "gap " << gap;
        }
    }
    EXPECT_GT(beforeTheCheck, 0);  // The second drop came before the cascade's check at least once.
}

TEST_F(Placing, TheFirstBoardAndEveryFiftyPointsAreReported) {
    Begin(kEmpty, {1, 0});
    for (const int points : {49, 1, 49, 1}) Board().ScoreChange(points);
    auto events = driver->app.phone.Calls("Event");
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("Event(LEVEL"); });
    EXPECT_THAT(events, ElementsAre("Event(LEVEL, 1|0|1, ENTER)", "Event(LEVEL, 1, PASS)", "Event(LEVEL, 2, PASS)"));
}

TEST_F(Placing, TheBoardIsFittedToTheScreen) {
    for (const auto& [size, scale] : {std::pair{Vec2i{1080, 1920}, 1.f}, {{1080, 1944}, 0.9f}, {{2048, 2732}, 1.f}}) {
        options.size = size;
        Begin(kEmpty, {1, 0});
        EXPECT_EQ(Board().sp->LocalScale().x, scale);
        EXPECT_EQ(Board().readyMove->LocalScale().x, scale);
        EXPECT_EQ(Get("Lifetime").LocalPosition().x == 0, size.x == 2048);
    }
}

TEST_F(Placing, TheDealFollowsTheRoundScore) {
    Begin(kEmpty, {1, 0});
    const struct {
        int score, pieces, highest;
    } cases[] = {{15, 1, 3}, {16, 1, 4}, {30, 2, 4}, {31, 1, 5}, {51, 1, 6}, {100, 1, 6}, {101, 1, 7}, {101, 2, 6}};
    for (const auto& [score, pieces, highest] : cases) {
        int seen = 0;
        for (int draw = 0; draw < 1000; ++draw)
            seen = std::max(seen, ItemManager::Instance()->ChoiceRate(score, pieces));
        EXPECT_EQ(seen, highest) << "score " << score;
    }

    const auto countPairs = [](bool doubleSpace) {
        int pairs = 0;
        for (int deal = 0; deal < 100; ++deal) {
            for (const auto& piece : Board().ReadyPieces()) piece->Object().Destroy();
            Board().ReadyAreaCreate(doubleSpace);
            const auto levels = ReadyLevels();
            pairs += levels.size() == 2;
            EXPECT_TRUE(levels.size() == 1 || levels[0] < levels[1]);
        }
        return pairs;
    };
    EXPECT_NEAR(countPairs(true), 50, 15);
    EXPECT_EQ(countPairs(false), 0);
    Board().test = true;
    EXPECT_EQ(countPairs(true), 0);
    EXPECT_THAT(ReadyLevels(), ElementsAre(4));
}

TEST_F(Placing, TheMovesThatPlayDoesNotUseKeepTheirTimes) {
    Begin("1.... ..... ..... ..... .....", {1, 0});
    const Handle<Item> piece = Board().PlacedPieces()[0], tag = Board().ReadyPieces()[0];
    piece->move->Move(piece->Object(), {0, 367 - 500, 0});
    Wait(0.2);
    EXPECT_EQ(piece->Object().LocalPosition(), Vec3(0, -133, 0));
    piece->move->MoveToFlyIn(piece->Object(), {5, 5, 0});
    Wait(0.35);
    EXPECT_EQ(piece->Object().LocalPosition(), Vec3(5, 5, 0));
    piece->move->MoveToLink(piece->Object(), Vec3{0}, tag);
    Wait(0.3);
    EXPECT_FALSE(piece);
    EXPECT_EQ(tag->upTime, 0.3f);
}

}  // namespace
}  // namespace tessaline
