/*
 * Checks the helper functions for geometry, texts, dates, labels, digests, file copying, curves
 * and tweens. Pure functions run without an engine, mostly against tables of inputs and results.
 * Those that need a clock, assets or scene objects use the Utilities fixture, which launches a
 * blank scene at a fixed moment in a fixed time zone, so that dates and frame counts come out the
 * same on any machine.
 */
#include <ctime>

#include "engine/platform/Files.h"
#include "engine/platform/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/util/Besizer.h"
#include "framework/util/Debugger.h"
#include "framework/util/EncryptStream.h"
#include "framework/util/MD5Utils.h"
#include "framework/util/Tool.h"
#include "framework/util/TweenExt.h"
#include "support/AppTest.h"
#include "support/Near.h"
#include "support/ScopedTimeZone.h"

namespace tessaline {
namespace {

using namespace testing;

TEST(ToolGeometry, SegmentsCrossMissOrRunParallel) {
    const Vec3 untouched{9, 9, 7};
    const struct {
        Vec3 a, b, c, d;
        // 1 means that the segments meet, 0 that they are parallel or one has no length, and -1
        // that only their extended lines meet. The point is written for 1 and -1 and left alone
        // for 0. Its z is never touched, hence the 7.
        int result;
        Vec3 point;
    } cases[] = {{{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, 1, {1, 1, 7}},
                 {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, -1, 0}, -1, {1, 1, 7}},
                 {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 5, 0}, 1, {1, 0, 7}},
                 {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 0}, 0, untouched},
                 {{1, 1, 0}, {1, 1, 0}, {0, 2, 0}, {2, 0, 0}, 0, untouched}};
    for (const auto& [a, b, c, d, result, expected] : cases) {
        Vec3 point = untouched;
        EXPECT_EQ(Tool::GetIntersection(a, b, c, d, point), result);
        EXPECT_THAT(point, Near(expected));
    }
}

TEST(ToolGeometry, PolygonsAreClosed) {
    const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (const auto& [x, y, inside] :
         {std::tuple{.5, .5, true}, {1.5, .5, false}, {-1, .5, false}, {.5, 0, true}, {.5, 1, false}})
        EXPECT_EQ(Tool::IsPointInPolygon({x, y, 0}, square), inside) << x << ", " << y;

    // This line crosses the square only at x 0, the edge from the last corner back to the first,
    // which no pair of neighbours in the list describes.
    const std::vector<Vec3> throughLastEdge{{-1, .4, 0}, {.2, .5, 0}, {-1, .6, 0}};
    const std::vector<Vec3> within{{.2, .2, 0}, {.8, .2, 0}, {.5, .8, 0}};
    EXPECT_TRUE(Tool::GetRectLineIntersect(square, throughLastEdge));
    // Only crossings of edges count, so a shape lying wholly inside does not intersect.
    EXPECT_FALSE(Tool::GetRectLineIntersect(square, within));
}

TEST(ToolTexts, SecondsBecomeClockTexts) {
    for (const auto& [seconds, expected] : {std::pair{0, "00 0:00 00:00:00 0:00:00 0:00"},
                                            {59, "59 0:59 00:00:59 0:00:59 0:59"},
                                            {60, "00 1:00 00:01:00 0:01:00 1:00"},
                                            {3725, "05 62:05 01:02:05 1:02:05 62:05"},
                                            {360000, "00 6000:00 100:00:00 100:00:00 6000:00"},
                                            {-125, "05 2:05 00:02:05 0:00:-125 0:-125"}}) {
        EXPECT_EQ(fmt::format("{} {} {} {} {}", TweenExt::ToSecond(seconds), TweenExt::ToMinute(seconds),
                              TweenExt::ToHour(seconds), Tool::GetTimeFormat(seconds), Tool::GetTimeFormat2(seconds)),
                  expected);
    }
}

TEST(ToolTexts, NumbersAreShortenedAndRanksRewarded) {
    // Ties go to the even digit, so 2.5 gives 2 and 3.5 gives 4. The unit is chosen before
    // rounding, so 999.5 becomes 1000 and not 1K. T is the largest unit, and a value rounded to
    // zero loses its minus.
    for (const auto& [reward, places, text] : {std::tuple{999.5, 0, "1000"},
                                               {12.345, 1, "12.3"},
                                               {1000, 2, "1K"},
                                               {1500, 1, "1.5K"},
                                               {2.5e6, 0, "2M"},
                                               {3.5e9, 0, "4B"},
                                               {1e15, 1, "1000T"},
                                               {-0.2, 0, "0"}})
        EXPECT_EQ(Tool::GetRewardFormat(reward, places), text);
    EXPECT_THROW(Tool::GetRewardFormat(1, -1), std::out_of_range);
    // The zero goes in front of any number below 10, fractions and negative numbers included.
    for (const auto& [number, text] : {std::pair{5., "05"}, {9.5, "09.5"}, {10, "10"}, {-3, "0-3"}})
        EXPECT_EQ(Tool::NumberFormat(number), text);
    for (const auto& [rank, coins] :
         {std::pair{0, 3000}, {1, 10000}, {4, 1500}, {20, 1000}, {21, 700}, {1000, 50}, {1001, 0}})
        EXPECT_EQ(Tool::GetRewardCoin(rank), coins) << rank;
}

TEST(ToolTexts, PatternsKnowEveryScript) {
    EXPECT_EQ(Tool::RemoveNumber("a1关٣b２"), "a关b");
    EXPECT_EQ(Tool::RemoveNotNumber("a1关٣b"), "1٣");
    // A text without digits gives "0", so the result can always be read as a number.
    EXPECT_EQ(Tool::RemoveNotNumber("none"), "0");
    EXPECT_TRUE(Tool::CheckNickName("玩家Ab9"));
    // The name with a line break at its end catches a pattern whose end anchor would accept one
    // there.
    for (const char* name : {"", "a b", "a_b", "é", "ab\n"}) EXPECT_FALSE(Tool::CheckNickName(name)) << name;
    EXPECT_TRUE(Tool::CheckEmail("a.b-c@mail.example.org"));
    for (const std::string& address :
         std::vector<std::string>{"", "a@b", "a@b.c", " a@b.cd", "a@b.cd,", std::string(50'000, 'a')})
        EXPECT_FALSE(Tool::CheckEmail(address)) << address.substr(0, 20);

    EXPECT_THAT(Tool::GetPathPoint("(1,2)x(30,4)", R"(\(.*?\))"), Optional(ElementsAre("(1,2)", "(30,4)")));
    // A pattern that can match nothing also yields an empty piece before the first character and
    // one at the end.
    EXPECT_THAT(Tool::GetPathPoint("关7", "[0-9]*"), Optional(ElementsAre("", "7", "")));
    EXPECT_FALSE(Tool::GetPathPoint(" \t", ".*"));
    EXPECT_FALSE(Tool::GetPathPoint("abc", "[0-9]"));
    EXPECT_THROW(Tool::GetPathPoint("abc", "("), std::invalid_argument);
    // The full-width exclamation mark is no separator, but in UTF-8 it shares its first two bytes
    // with the full-width comma. Splitting by bytes would tear it apart. Empty pieces are dropped.
    EXPECT_THAT(Tool::GetStringSplit(",a，，！b;c", "，,;"), ElementsAre("a", "！b", "c"));
}

/// At 00:30 on 1 July 2024, in a zone whose offset was another in 1970.
class Utilities : public AppTest {
protected:
    static constexpr std::int64_t kNow = 1'719'786'600;

    Utilities() {
        device.virtualClock = std::chrono::sys_seconds(std::chrono::seconds(kNow));
        Launch("Blank");
    }

private:
    // As a member it is set before the constructor's body runs, so the launch already sees this
    // zone.
    ScopedTimeZone zone_{"CET-1CEST,M3.5.0,M10.5.0/3"};
};

TEST_F(Utilities, DatesAreThoseOfTheLocalCalendar) {
    EXPECT_EQ(Tool::GetDateTimeNow(), kNow);
    EXPECT_EQ(Tool::ConvertLongToDateTime(kNow), "2024-07-01 00:30:00");
    // In the winter of 1970 the zone is one hour ahead of UTC, in July 2024 it is two, so the
    // offset must be that of the date converted and not of today.
    EXPECT_EQ(Tool::ConvertLongToDateTime(0), "1970-01-01 01:00:00");
    EXPECT_THROW(Tool::ConvertLongToDateTime(std::int64_t{1} << 62), std::out_of_range);
    // Calendar days are counted, not spans of 24 hours. One hour before 00:30 is the day before,
    // while 23 hours after it is still the same day.
    EXPECT_EQ(Tool::GetDaysDifference(kNow - 3600, kNow), 1);
    EXPECT_EQ(Tool::GetDaysDifference(kNow, kNow + 23 * 3600), 0);
    EXPECT_EQ(Tool::GetDaysDifference(kNow, kNow - 366 * 86400), -366);

    for (const auto& [date, today, thisMonth] : {std::tuple{"2024-07-01-23:59:59", true, true},
                                                 {"2024-07-31-00:00:00", false, true},
                                                 {"2024-06-30-22:30:00", false, false},
                                                 {"2023-07-01-00:30:00", false, false},
                                                 {"", false, false}}) {
        EXPECT_EQ(Tool::IsToday(date), today) << date;
        EXPECT_EQ(Tool::IsToMonth(date), thisMonth) << date;
    }
    // The format is strict: a space for the dash, a day or hour that does not exist and missing
    // leading zeros are all refused.
    for (const char* date : {"2024-07-01 00:30:00", "2024-02-30-00:00:00", "2024-07-01-24:00:00", "2024-7-1-0:0:0"})
        EXPECT_THROW(Tool::IsToday(date), std::invalid_argument) << date;
}

TEST_F(Utilities, ShufflingReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // With six equally likely orders, the chance that 100 shuffles miss one is below one in ten
    // million.
    for (int i = 0; i < 100; ++i, Frames()) orders.insert(Tool::RandomSortList<int>({1, 2, 3}));
    EXPECT_THAT(orders, AllOf(SizeIs(6), Each(UnorderedElementsAre(1, 2, 3))));
}

TEST_F(Utilities, LevelsAreReadFromTheirTemplatesNames) {
    EXPECT_THAT(Tool::GetLocalLevel(), IsEmpty());
    for (const char* name : {"UILevel3", "UILevel4.5"}) AddAsset(fmt::format("Prefabs/Level/{}.json", name), "{}");
    EXPECT_THAT(Tool::GetLocalLevel(), ElementsAre(3, 4.5));
    // What follows the prefix must be a number to its last character. A readable start such as the
    // 5 here is not enough.
    AddAsset("Prefabs/Level/UILevel5b.json", "{}");
    EXPECT_THROW(Tool::GetLocalLevel(), std::invalid_argument);
}

TEST_F(Utilities, LabelsAreCutBetweenCharacters) {
    const Text& text = *Spawn(R"({"components": {"Text": {"text": "ab合成cd"}}})").GetComponent<Text>();
    const int three = Tool::GetTextLeng(text, "ab合");
    EXPECT_EQ(Tool::StripLength(text, three), "ab合");
    // One unit too little drops the whole character, never a part of its bytes.
    EXPECT_EQ(Tool::StripLength(text, three - 1), "ab");
    EXPECT_EQ(Tool::StringEllipsis(text, Tool::GetTextLeng(text), ".."), "ab合成cd");
    // The dots need room within the same width, so the third character gives way to them. A text
    // that fits as a whole gets no dots.
    EXPECT_EQ(Tool::StringEllipsis(text, three, ".."), "ab..");
    EXPECT_EQ(Tool::StringEllipsis(text, three, ""), "ab合");
}

TEST_F(Utilities, CharactersAreFoundWhereTheyAreDrawn) {
    SceneObject& label = Spawn(R"({"position": [100, 50], "size": [400, 200], "scale": 2,
                                   "components": {"Text": {"text": "合 O\nH X"}}})");
    Text& text = *label.GetComponent<Text>();
    const Canvas& canvas = *Get("Canvas").GetComponent<Canvas>();
    // The centre of a drawn character, taken from two opposite corners of its quad. Spaces and
    // line breaks have no quad, so O, H and X are quads 1, 2 and 3.
    const auto drawn = [&](int quad) {
        const auto& vertices = text.GetMesh().vertices;
        return Vec3{label.ToWorld()((vertices[4 * quad].position + vertices[4 * quad + 2].position) / 2.f), 0};
    };
    // Characters are counted from 1, with spaces and line breaks included, so the third is the O.
    // A string gives the middle of its first and last characters.
    EXPECT_THAT(Tool::GetPosAtText(canvas, text, 3), Near(drawn(1), 5));
    EXPECT_THAT(Tool::GetPosAtText(canvas, text, "H X"), Near((drawn(2) + drawn(3)) / 2.f, 5));
    // The text has seven characters, so 0 and 8 lie just outside. Such an index gives the label's
    // own position.
    for (const int outside : {0, 8}) EXPECT_THAT(Tool::GetPosAtText(canvas, text, outside), Near(label.Position()));
    EXPECT_THAT(Tool::GetPosAtText(canvas, text, "?"), Near(label.Position()));
}

TEST_F(Utilities, DigestsAndDebugLines) {
    EXPECT_EQ(MD5Utils::GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Empty bytes have a digest like any others, but an empty string is reported as an error and
    // gives an empty result.
    EXPECT_EQ(MD5Utils::GetMD5(std::vector<std::uint8_t>{}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5Utils::GetMD5(""), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("文件内容为空"));
    EXPECT_FALSE(MD5Utils::HaveModify("ab12", "AB12"));
    EXPECT_TRUE(MD5Utils::HaveModify("ab12", "ab13"));

    const Canvas& canvas = *Get("Canvas").GetComponent<Canvas>();
    Debugger::Log(canvas, "plain");
    Debugger::LogError(canvas, 42);
    // The flag serves as a count: one line in a debug build and none otherwise.
    EXPECT_EQ(std::ranges::count(LogLines(), "plain"), kDebugBuild);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(kDebugBuild, "42"));
}

TEST(EncryptStream, CopiesOnlyWhatTheFileHeldAtTheStart) {
    const TemporaryFolder folder;
    const std::string content = std::string(5000, 'a') + std::string(5000, 'b');
    for (const int position : {0, 100, 10'000}) {
        ReplaceFile(folder / "file", content);
        EncryptStream stream(folder / "file", {});
        stream.seekp(position);
        stream.EncryptFile();
        // The stream reads from the start while it writes at the position, so the file grows as it
        // is read. Stopping at the first length gives 100 plus 10,000 bytes for position 100.
        // Comparing inside EXPECT_TRUE keeps a failure from printing both texts.
        EXPECT_TRUE(ReadFile(folder / "file") == content.substr(0, position) + content) << position;
    }
    EXPECT_THROW(EncryptStream(folder / "missing", {}), std::ios::failure);
    EXPECT_THROW(EncryptStream(folder / "file", {}, std::ios::in, std::ios::in, 16, false).EncryptFile(),
                 std::ios::failure);
}

TEST(Besizer, PointsLieOnTheirCurves) {
    const VorlanFW::Besizer curves;
    const Vec3 a{0, 0, 0}, b{1, 1, 0}, c{2, 0, 0};
    // The path has five points and leaves out the start. The first lies at t 0.2, where the
    // weights 0.32 for b and 0.04 for c give 0.4 and 0.32.
    EXPECT_THAT(curves.Bezier2Path(a, b, c), ElementsAre(Near({0.4, 0.32, 0}), _, _, _, Near(c)));
    EXPECT_THAT(curves.Bezier3(a, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}, 0.25f), Near({1.25, 4.5, 0}));
    // A fraction above 1 goes on past the end. The next function takes a distance instead, and
    // gives the start if both points are the same.
    EXPECT_THAT(curves.GetBetweenPoint(a, c, 1.5f), Near({3, 0, 0}));
    EXPECT_THAT(curves.GetBetweenPointByDis(a, c, 0.5f), Near({0.5, 0, 0}));
    EXPECT_THAT(curves.GetBetweenPointByDis(b, b, 5), Near(b));
    // Only the direction of the axis matters, not its length of 3. An axis of zero length leaves
    // the vector as it was.
    EXPECT_THAT(curves.Rotate(c, {0, 0, 3}, 90), Near({0, 2, 0}));
    EXPECT_THAT(curves.Rotate(c, a, 90), Near(c));
}

TEST_F(Utilities, ACurvedMoveBendsToTheSideAskedFor) {
    for (const bool dir : {true, false}) {
        SceneObject& object = Spawn(R"({"position": [100, 0]})");
        const Tween move = TweenExt::DoBezierMove(object, {100, 400, 0}, 1, dir).SetEase(Ease::Linear);
        float farthest = 0;
        // The bend is measured along z towards the side asked for, which is negative z when dir is
        // true. A curve to the wrong side would leave farthest at 0.
        for (; move.IsRunning(); Frames()) farthest = std::max(farthest, object.Position().z * (dir ? -1 : 1));
        EXPECT_THAT(farthest, AllOf(Gt(33), Lt(185)));  // The midpoint, 200 from the axis, turned by 10 to 60 degrees.
        EXPECT_THAT(object.Position(), Near({100, 400, 0}));
    }
    EXPECT_THAT(TweenExt::RandomCircle({1, 2, 3}, 10, 90, 91), Near({1, 12, 3}));
}

TEST_F(Utilities, ATimerFiresOnceItsDelayIsOverUnlessItsObjectIsGone) {
    SceneObject &kept = Spawn("{}"), &lost = Spawn("{}");
    int fired = 0;
    for (SceneObject* object : {&kept, &lost}) TweenExt::DoDelay(*object, 0.5f).OnComplete([&] { ++fired; });
    kept.SetLocalPosition({1, 2, 3});
    lost.Destroy();
    // Half a second is 30 frames, so after 29 the timer must not have fired yet.
    Frames(29);
    EXPECT_EQ(fired, 0);
    Frames();
    EXPECT_EQ(fired, 1);
    // The timer runs on the object itself: by its end z has gone from 3 to 0, while x and y are
    // kept.
    EXPECT_THAT(kept.LocalPosition(), Near({1, 2, 0}));
}

TEST_F(Utilities, ChildrenGoAtOnceAtTheFramesEndOrLater) {
    // A negative delay removes the children within the call, 0 at the end of the frame, and 0.5 s
    // after 30 frames. The inactive child goes with the others.
    for (const auto& [delay, frames] : {std::pair{-1.f, 0}, {0, 1}, {0.5f, 30}}) {
        SceneObject& parent = Spawn(R"({"children": [{}, {}, {"active": false}, {}]})");
        TweenExt::RemoveAllChild(parent, delay);
        for (int i = 0; i < frames; ++i, Frames()) ASSERT_EQ(parent.ChildCount(), 4) << delay;
        EXPECT_EQ(parent.ChildCount(), 0) << delay;
    }
}

}  // namespace
}  // namespace tessaline
