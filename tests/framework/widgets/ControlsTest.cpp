/*
 * Spawns small widgets from JSON into an empty scene, drives them with taps, drags, touches and
 * keys, and checks what they fired, drew or moved. The fixture launches the scene before a test
 * body runs, and its helpers build an object named "It", which Tap then finds by that name. The
 * click count lives in the fixture and the button tests do not reset it, so their totals add up
 * over several taps and buttons. Effects that need time are read after Frames or Wait.
 */
#include <fmt/core.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "framework/widgets/ItemDrags.h"
#include "framework/widgets/VrlButton.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

using testing::ElementsAre;

class ControlsTest : public AppTest {
protected:
    ControlsTest() { Launch("Blank"); }

    // T need not be the component named: the line test spawns "LineAn" and asks for its Image. T
    // must be on the object, since the result is dereferenced at once. Doubled braces are fmt's
    // escape for the literal ones of the JSON.
    template <class T>
    T& Make(std::string_view component, std::string_view fields = "") {
        const auto json = fmt::format(R"({{"name": "It", "size": 200, "components": {{"Image": {{}}, "{}": {{{}}}}}}})",
                                      component, fields);
        return *Spawn(json).GetComponent<T>();
    }

    VrlButton& MakeButton(std::string_view fields) {
        auto& button = Make<VrlButton>("VrlButton", fields);
        button.onClick().Add([this] { ++fired; });
        return button;
    }

    int fired = 0;
};

TEST_F(ControlsTest, AButtonsIntervalCountsFromItsLastFiring) {
    MakeButton(R"("重复触碰间隔": 0.5)");
    // Leaving out the time the taps take, the presses come at 0.1, 0.6, 0.9 and 1.2 s. The last
    // one fires although it is only 0.3 s after the blocked press, because the interval runs from
    // the firing at 0.6.
    for (auto [pause, total] : {std::pair{0.1, 0}, {0.5, 1}, {0.3, 1}, {0.3, 2}}) {
        Wait(pause);
        Tap("It");
        EXPECT_EQ(fired, total);
    }
}

TEST_F(ControlsTest, AOnceOnlyButtonIsUsedUpByTheFirstPressThatReachesIt) {
    VrlButton& button = MakeButton(R"("只能触碰一次": true, "interactable": false)");
    Tap("It");
    button.SetInteractable(true);
    Input::Current().Press(PointerButton::Secondary);
    Input::Current().Release(PointerButton::Secondary);
    Frames();
    // Neither a tap on a button that is not interactable nor a secondary press spends the one
    // press, so the next tap must still fire.
    EXPECT_EQ(fired, 0);
    Tap("It");
    // Switching the object off and on must not give the button a second press.
    button.Object().SetActive(false);
    button.Object().SetActive(true);
    Tap("It");
    EXPECT_EQ(fired, 1);

    MakeButton(R"("只能触碰一次": true, "重复触碰间隔": 1)");
    Tap("It");
    Wait(2);
    Tap("It");
    EXPECT_EQ(fired, 1) << "a press that the interval blocks uses it up too";
}

TEST_F(ControlsTest, SubmittingAButtonFiresItAndShowsAPress) {
    VrlButton& button = MakeButton("");
    Input::Current().Select(button.Object());
    Input::Current().PressKey(Key::Enter);
    Frames(4);
    EXPECT_EQ(fired, 1);
    // Four frames in, the tint is still darkened; 0.2 s later it must be back at exactly white.
    EXPECT_LT(button.targetGraphic->Tint().r, 0.95f);
    Wait(0.2);
    EXPECT_EQ(button.targetGraphic->Tint(), kWhite);
}

// Only "On" is given, so the toggle has to work without a graphic for the off state.
TEST_F(ControlsTest, AToggleMayShowJustOneGraphic) {
    Spawn(R"({"name": "It", "size": 200,
              "components": {"Image": {}, "Toggle": {"isOn": false}, "UniversalToggle": {"On": "Tick"}},
              "children": [{"name": "Tick", "components": {"Image": {}}}]})");
    Frames();
    EXPECT_FALSE(Shown("Tick"));
    Tap("It");
    EXPECT_TRUE(Shown("Tick"));
}

TEST_F(ControlsTest, ADraggedItemRidesAboveThePointerWithinItsLimits) {
    auto& item = Make<ItemDrags>("ItemDrags");
    Drag(PixelOf(item.Object()), Screen::ToPixels({300, -500}));
    // The pointer ends at y = -500 and the item at -300, so it rides 200 above.
    EXPECT_EQ(item.Object().Position(), Vec3(300, -300, 0));

    item.InitPos();
    item.SetClamp({-100, 100, 0});
    std::vector<Vec3> ends;
    item.SetData(
        7, [this](int id) { fired = id; }, [&](int, Vec3 position) { ends.push_back(position); }, 20);
    for (const Vec2& to : {Vec2{-400, 400}, {-50, 40}, {400, -400}}) Drag(PixelOf(item.Object()), Screen::ToPixels(to));
    // With an offset of 20 the item would go to (-400, 420), (-50, 60) and (400, -380). The limits
    // hold x within -100 to 0 and y within 0 to 100, which changes the first and the last.
    EXPECT_THAT(ends, ElementsAre(Vec3(-100, 100, 0), Vec3(-50, 60, 0), Vec3(0, 0, 0)));
    EXPECT_EQ(fired, 7);
}

TEST_F(ControlsTest, AnItemRelaysThePointerInOrder) {
    auto& item = Make<ItemDrags>("ItemDrags");
    std::string heard;
    // The inner lambda takes any arguments, so one helper serves callbacks of every signature. The
    // word is captured by value because the lambda outlives the call to note.
    const auto note = [&heard](const char* word) { return [&heard, word](const auto&...) { heard += word; }; };
    item.SetPress([&](bool down) { heard += down ? "press " : "release "; });
    item.SetPress(1, note("pressId "));
    item.SetPointerDown(note("down "));
    // The casts pick the overload: a callable that accepts anything would match both callback
    // types.
    item.SetPointerDown(1, ItemDrags::IdEventCallback(note("downId ")));
    item.SetPointerDown(1, ItemDrags::PositionCallback(note("downAt ")));
    item.SetDragNoMove(1, note("dragAt "));
    item.SetDrag(note("drag "));
    item.SetDrag(1, note("dragId "));
    item.SetClick(note("click "));
    item.SetPointerUp(1, ItemDrags::PositionCallback(note("upAt ")));
    item.SetPointerUp(note("up "));
    item.SetPointerUp(1, ItemDrags::IdEventCallback(note("upId ")));

    Tap("It");
    EXPECT_EQ(std::exchange(heard, ""), "press pressId down downId downAt release pressId click upAt up upId ");
    driver->Down(PixelOf(item.Object()));
    heard.clear();
    driver->Move(Screen::ToPixels({60, 0}));
    driver->Up();
    // The words of the press itself were cleared. Moving is heard as "downAt" too, and a release
    // after a drag brings no "click".
    EXPECT_EQ(heard, "downAt dragAt drag dragId release pressId upAt up upId ");
    EXPECT_EQ(item.Object().Position(), Vec3(0));
}

TEST_F(ControlsTest, EachPinchScalesOnFromTheLast) {
    SceneObject& object = Make<Component>("PinchZoom").Object();
    Input& input = Input::Current();
    input.TouchAt(1, {0, 0});
    // Each ratio multiplies the scale so far: 1 × 2 = 2, then 2 × 1.5 = 3. A pinch that starts at
    // distance 0 has no ratio and changes nothing. 3 × 40 stops at 6, and 6 / 40 stops at 1.
    for (auto [from, to, scale] :
         {std::tuple{100, 200, 2.f}, {100, 150, 3.f}, {0, 100, 3.f}, {10, 400, 6.f}, {400, 10, 1.f}}) {
        for (const int x : {from, to}) {
            input.TouchAt(2, {x, 0});
            // The frame between the two positions lets the starting distance be seen before the
            // fingers move apart.
            Frames();
        }
        input.Lift(2);
        Frames();
        EXPECT_EQ(object.LocalScale(), Vec3(scale, scale, 1)) << from << " to " << to;
    }
}

TEST_F(ControlsTest, ALinePulsesInFourSteps) {
    auto& line = Make<Image>("LineAn", R"("line": ".", "img": ".")");
    line.Object().SetSize({300, 15});
    Frames();
    for (int pass = 0; pass < 2; ++pass) {
        // Each wait ends once one change is done: fade to half, grow to 20, brighten, shrink to
        // 15. The second pass shows that the cycle repeats.
        for (auto [seconds, alpha, height] : {std::tuple{0.7, 0.5, 15}, {0.7, 0.5, 20}, {0.5, 1., 20}, {0.7, 1., 15}}) {
            Wait(seconds);
            EXPECT_NEAR(line.GetColor().a, alpha, 0.01);
            EXPECT_NEAR(line.Object().Size().y, height, 0.1);
        }
    }
    EXPECT_EQ(line.Object().Size().x, 300);
}

TEST_F(ControlsTest, BothCanvasesComeToMatchTheHeight) {
    SceneObject& object = Spawn(R"({"components": {"SetCameraAndCanvas": {"canvas": "A", "popCanvas": "B"}},
        "children": [{"name": "A", "components": {"CanvasScaler": {}}}, {"name": "B", "components": {"CanvasScaler": {}}}]})");
    Frames();
    for (const auto& canvas : object.Children()) EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight, 1);
}

}  // namespace
}  // namespace tessaline
