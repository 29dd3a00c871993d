/*
 * Drives the screen system in a running game: pop-ups and their animations, the routing of taps,
 * the order of start-up, and the notices for a lost network, a wrong move or a failed save.
 * ScreenKit writes a new pop-up template around a Probe and follows its callbacks, while
 * BrokenSave puts a folder where the save file goes and watches the resulting toast frame by
 * frame. Time is advanced by hand with Wait and Frames, so a duration is checked just before and
 * just after its end.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventName.h"
#include "framework/screens/UITips.h"
#include "sdk/VorlanApp.h"
#include "sdk/VrlSDKInfo.h"
#include "support/DiskFull.h"
#include "support/GameTest.h"

namespace tessaline {
namespace {

using namespace testing;

// Logs the screen callbacks in order. The log is static so that it can still be read after the
// screen that wrote it has been destroyed.
struct Probe : UIBase {
    static inline std::string steps;

    void OnCreateUI() override { steps += "create "; }
    void OnOpenUI() override { steps += "open "; }
    void OnCloseUI() override { steps += "close "; }
};

class ScreenKit : public GameTest {
protected:
    /// A pop-up of a new name with a mask, a default close button "Close", and a callback button "Go".
    Handle<Probe> Open(std::string_view in = "None", std::string_view out = "None") {
        // A number that runs up gives each call its own template and registry entry, so a test may
        // open several pop-ups without meeting an earlier one.
        name = fmt::format("Probe{}", ++made_);
        Engine::Current().componentTypes.Add<Probe>("Probe");
        AddAsset("Prefabs/UI/" + name + ".json", fmt::format(R"({{
            "components": {{
                "Probe": {{"uiOpenUIAniType": "{}", "uiCloseUIAniType": "{}", "mask": "Prefabs/Parts/Mask",
                           "defaultCloseBtn": "Close"}},
                "UICallBack": {{"btnCallback": "Go"}}
            }},
            "children": [{{"name": "Close", "use": "Prefabs/Parts/Button", "position": [0, 300]}},
                         {{"name": "Go", "use": "Prefabs/Parts/Button"}}]}})",
                                                             in, out));
        // The log is cleared before GetUI, because making the screen already writes the create and
        // open steps.
        Probe::steps.clear();
        return Screens().GetUI<Probe>(name, true);
    }

    std::string name;

private:
    int made_ = 0;
};

TEST_F(ScreenKit, AScreenIsMadeOnceAndItsMaskComesAndGoesWithIt) {
    const auto screen = Open();
    // Index 0 puts the mask before the pop-up among its siblings, and so behind it when drawn.
    EXPECT_EQ(Get("popUI/Mask").SiblingIndex(), 0);
    Screens().OpenUI(name, true);
    // With false the screen is only hidden: it stays registered as opened, and GetUI brings the
    // same object back. With true, further down, it is destroyed. The log therefore holds a single
    // create.
    Screens().CloseUI(name, false);
    EXPECT_TRUE(Screens().GetUIIsOpened(name));
    EXPECT_FALSE(Screens().GetUIActive(name) || Shown("Mask"));

    EXPECT_EQ(Screens().GetUI<Probe>(name, false), screen);
    EXPECT_TRUE(Shown("popUI/" + name) && Shown("Mask"));
    Screens().CloseUI(name, true);
    EXPECT_FALSE(screen || Screens().GetUI<Probe>(name) || Shown("Mask"));
    EXPECT_EQ(Probe::steps, "create open close open close close ");
}

TEST_F(ScreenKit, EachAnimationRunsItsWayAndLeavesTheScreenAtRest) {
    using Pose = std::array<float, 4>;  // x, y, scale, alpha
    struct Case {
        const char *in, *out;
        double seconds;
        // from is the pose at the moment of opening, and to is the pose that the closing animation
        // heads for. For MoveUp they differ, as the panel enters from y -960 and leaves towards
        // 960.
        Pose from, to;
    };
    constexpr Pose kAtRest{0, 0, 1, 1};
    Engine::Current().device.dotsPerInch = 400;  // No tablet, where the panel would be pinned.
    for (const Case& test : {Case{"PopIn", "PopOut", 0.3, {0, 0, 0, 1}, {0, 0, 0, 1}},
                             {"FadeIn", "FadeOut", 1, {0, 0, 1, 0}, {0, 0, 1, 0}},
                             {"MoveUpIn", "MoveUpOut", 0.3, {0, -960, 1, 1}, {0, 960, 1, 1}},
                             {"MoveDownIn", "MoveDownOut", 0.3, {0, 960, 1, 1}, {0, -960, 1, 1}},
                             {"MoveLeftIn", "MoveLeftOut", 0.3, {-540, 0, 1, 1}, {-540, 0, 1, 1}},
                             {"MoveRightIn", "MoveRightOut", 0.3, {540, 0, 1, 1}, {540, 0, 1, 1}}}) {
        SCOPED_TRACE(test.in);
        const auto screen = Open(test.in, test.out);
        const auto pose = [&] {
            const Vec3 at = screen->Content->LocalPosition();
            return Pose{at.x, at.y, screen->Content->LocalScale().x, screen->canvasGroup->Alpha()};
        };
        EXPECT_EQ(pose(), test.from);
        // Waiting 0.05 s less than the duration and then 0.1 s more brackets the end. For a 0.3 s
        // animation the pose is read at 0.25 s, still moving, and at 0.35 s, at rest.
        Wait(test.seconds - 0.05);
        EXPECT_NE(pose(), kAtRest);
        Wait(0.1);
        EXPECT_EQ(pose(), kAtRest);

        bool closed = false;
        // closed becomes true only if the screen has already stopped running when the callback
        // comes, so a callback that came too early would fail the test.
        screen->DoCloseUI([&] { closed = !screen->IsRunning(); });
        // The mask goes as the closing starts, not when the animation is over.
        EXPECT_FALSE(Shown("Mask"));
        Wait(test.seconds - 0.05);
        EXPECT_FALSE(closed);
        // The tolerance is a tenth of the way each value travels: 54 for a move of 540, and 0 for
        // a value that should not move at all, which must then match exactly.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(pose()[i], test.to[i], 0.1 * std::abs(test.to[i] - kAtRest[i]));
        Wait(0.1);
        EXPECT_TRUE(closed);
        // The pose is put back once the screen has closed. Otherwise a hidden screen would reopen
        // shrunk, faded or off to the side.
        EXPECT_EQ(pose(), kAtRest);
    }
}

TEST_F(ScreenKit, AClosingScreenTakesNoInputAndClosesOnce) {
    const auto screen = Open("None", "PopOut");
    int calls = 0;
    // The screen is already open, so this call only hands it the action that its UICallBack runs
    // for the button "Go".
    Screens().OpenUI(
        name, [&] { ++calls; }, true);
    Frames();
    Tap("Go");
    EXPECT_EQ(calls, 1);

    Tap("Close");
    EXPECT_EQ(Channel(5).clip->Path(), "Sound/ui点击");
    // PopOut takes 0.3 s, and in that time the pop-up's own button, a button of the screen behind
    // it and a second request to close must all be ignored. calls therefore stays at 1.
    Tap("Go");
    Tap("SettingBtn");
    screen->DoCloseUI([&] { ++calls; });
    Wait(0.4);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(screen || Screens().GetUIIsOpened(name) || Shown("UISetting"));
    // The same button works again, so the block on input ends together with the closing screen.
    Tap("SettingBtn");
    EXPECT_TRUE(Shown("UISetting"));
}

TEST_F(ScreenKit, AScreenHiddenInMidCloseComesBackWhole) {
    const auto screen = Open("None", "PopOut");
    screen->Dismiss();
    Wait(0.1);
    // This hides the screen 0.1 s into its 0.3 s closing animation. Reopening must drop what is
    // left of that animation, or the scale would go on shrinking and the screen would close itself
    // during the wait.
    Screens().CloseAllUI();
    Screens().OpenUI(name, true);
    Wait(0.5);
    EXPECT_EQ(screen->Content->LocalScale().x, 1);
    // A closing flag left over from the interrupted close would make the screen ignore this tap.
    Tap("Close");
    EXPECT_TRUE(screen->IsClosing());
}

TEST_F(ScreenKit, ACoveredPopUpWaitsItsTurn) {
    OpenPopUp("UISetting");
    const auto settings = Screens().GetUI<CanvasGroup>("UISetting");
    Open();
    Wait(0.3);
    // The tap must not reach the covered settings. The flag is still true afterwards, and the same
    // tap turns it off once the upper pop-up has closed.
    Tap("toggleVibration");
    EXPECT_TRUE(Player().isVibrate);
    EXPECT_EQ(settings->Alpha(), 0);

    Tap("Close");
    Wait(0.3);
    Tap("toggleVibration");
    EXPECT_FALSE(Player().isVibrate);
    EXPECT_EQ(settings->Alpha(), 1);
}

TEST_F(ScreenKit, ListenersRelayThePointerAndTheFilterDropsOnlyClicks) {
    const auto screen = Open();
    EXPECT_THROW(screen->Register("Missing"), std::runtime_error);
    std::string heard;
    // The inner function outlives the call that makes it, so it copies the word and refers only to
    // heard, which lives as long as the test.
    const auto note = [&](const char* word) { return [&heard, word](const PointerEvent&) { heard += word; }; };
    UIEventListener& go = screen->Register("Go");
    go.onEnter = note("enter "), go.onDown = note("down "), go.onUp = note("up "), go.onClick = note("click ");
    go.onStartDrag = note("start "), go.onDrag = note("drag "), go.onEndDrag = note("end "), go.onExit = note("exit ");
    Tap("Go");
    EXPECT_EQ(std::exchange(heard, {}), "enter down up click ");

    UIEventListener::ClickListenerHandle = [](const PointerEvent&) { return false; };
    // There is no second enter, as the pointer has stayed on the button since the first tap. The
    // filter removes the click but leaves down and up alone.
    Tap("Go");
    EXPECT_EQ(std::exchange(heard, {}), "down up ");
    // The pointer leaves the button before the drag begins, yet the drag, up and end events still
    // go to the button that was pressed.
    Drag(PixelOf(Get("Go")), {270, 900});
    EXPECT_EQ(std::exchange(heard, {}), "down exit start drag drag drag drag up end ");

    Screens().ConTrollerScreenClick(false);
    // The drag ended away from the button, so a tap that got through would start with an enter.
    // Hearing nothing shows that all input is off and not just clicks.
    Tap("Go");
    EXPECT_EQ(heard, "");
}

TEST_F(ScreenKit, APausedScreenTakesNoTapsUntilItResumes) {
    const auto screen = Open();
    screen->OnPause();
    Tap("Close");
    // The next line uses the screen, so the test has to stop here if the paused screen was closed
    // after all.
    ASSERT_TRUE(screen);
    screen->OnResume();
    Tap("Close");
    EXPECT_FALSE(screen);
}

TEST_F(ScreenKit, OnlyTabletsPinAPanelToTheReferenceSize) {
    // At 170 dots per inch the panel keeps a width of 0. At 110, and also at 0, the device counts
    // as a tablet and the panel is pinned to 1080.
    for (const auto& [dotsPerInch, width] : {std::pair{170.f, 0.f}, {110.f, 1080.f}, {0.f, 1080.f}}) {
        device.dotsPerInch = dotsPerInch;
        LaunchAs({});
        EXPECT_EQ(Open()->Object().Size().x, width) << dotsPerInch;
    }
}

TEST_F(ScreenKit, TheRegistryHidesDestroysAndRefuses) {
    const auto screen = Open();
    // The other screens are hidden but not forgotten: UIMain is no longer shown, yet it still
    // counts as opened.
    Screens().CloseAllUIWithOut(screen);
    EXPECT_TRUE(Screens().GetUIActive(name) && Screens().GetUIIsOpened("UIMain") && !Shown("UIMain"));

    // This screen was never opened through the manager, so DestroyUI has to cope with one that its
    // registry does not know.
    const Handle<Probe> stranger = SceneObject::Create("Stranger").AddComponent<Probe>();
    Screens().DestroyUI(*stranger);
    EXPECT_FALSE(stranger);

    EXPECT_EQ(UIManager::GetUILevelName(1), "UILevel30");
    EXPECT_EQ(UIManager::GetUILevelName(0.5), "");
    Screens().LastLevelName = name;
    // 0.5 has no level name, as the line above shows, so the screen to destroy is found through
    // LastLevelName.
    Screens().DestroyLevelUI(0.5);
    EXPECT_FALSE(screen);

    AddAsset("Prefabs/UI/Plain.json", "{}");
    // Plain is an empty template with no screen component. A refused opening must leave neither a
    // registry entry nor a visible object behind.
    for (const char* faulty : {"UIShop", "Plain"}) {
        EXPECT_THROW(Screens().OpenUI(faulty, true), std::runtime_error);
        EXPECT_FALSE(Screens().GetUIIsOpened(faulty) || Shown(faulty));
    }
}

using StartUpThreads = GameTest;

TEST_F(StartUpThreads, OnlyLaterLaunchesShowTheOpenAd) {
    EXPECT_THAT(Phone().Calls(), ElementsAre("GetInitState(listener)", "Event(CUSTOM, AutoLanguage, 1)",
                                             "Event(CUSTOM, OpenGame, 1)", "CreateBanner(320, 50, false, 0, 0)"));
    // The first launch clears this flag in the save, and the second launch reads it there. That is
    // why only the second one shows the ad.
    EXPECT_FALSE(Saved().isFirstLoading);

    Launch();
    Frames(3);
    EXPECT_THAT(Phone().Calls(), IsSupersetOf({"Event(CUSTOM, ShowOpenAd, 1)", "ShowOpenAd()"}));
}

/// Whether the main screen was open at each announcement of the language.
std::vector<bool> mainScreenAtAnnouncements;

void NoteAnnouncement() {
    mainScreenAtAnnouncements.push_back(UIManager::Instance()->GetUIIsOpened("UIMain"));
}

TEST_F(StartUpThreads, TheScreenManagerHasStartedBeforeTheMainScreenOpensWhereverEitherStands) {
    // The game's scene, and the same with GameManager's object moved to the front.
    auto scene =
        nlohmann::ordered_json::parse(ReadFile(Application::PackageFolder() / "assets/Scenes/Game.json").value());
    auto& objects = scene["children"];
    // The rest of the test rests on the last object being GameManager. Moving another object would
    // leave the order in question untested.
    ASSERT_EQ(objects.back()["name"], "GameManager");
    // A copy goes to the front first, and then the original, still the last element, is erased.
    objects.insert(objects.begin(), objects.back());
    objects.erase(objects.end() - 1);
    AddAsset("Scenes/GameManagerFirst.json", scene.dump());

    for (const char* sceneName : {"Game", "GameManagerFirst"}) {
        for (const float music : {0.f, 0.7f}) {
            SCOPED_TRACE(fmt::format("{}, music at {}", sceneName, music));
            ReplaceFile(dataFolder / "PlayerData.txt", ToJson(PlayerData{.musicVolum = music, .life_score = 42}));
            Prepare();
            mainScreenAtAnnouncements.clear();
            // The listener has to be in place before Launch, because the announcements come during
            // start-up. The list is cleared first as it outlives each pass.
            EventManager::AddEvent(EventName::OnLanguageChange, NoteAnnouncement);
            Launch(sceneName);
            Frames(3);
            // There are two announcements, and the main screen is not yet open at either of them.
            EXPECT_THAT(mainScreenAtAnnouncements, ElementsAre(false, false));
            EXPECT_EQ(TextOf("lifeScore"), "42");
            EXPECT_THAT(Phone().Calls(),
                        ElementsAre("GetInitState(listener)", "Event(CUSTOM, AutoLanguage, 1)",
                                    "Event(CUSTOM, OpenGame, 1)", "CreateBanner(320, 50, false, 0, 0)"));
            // Whatever the saved volume, the main screen's opener starts the music after the manager has applied it.
            EXPECT_TRUE(Channel(0).IsPlaying());
            EXPECT_EQ(Channel(0).volume, music);
        }
    }
}

TEST_F(StartUpThreads, TheAttributionIsRecorded) {
    Prepare();
    // The flag must be down before the launch, or the wait below could end on an answer from
    // earlier.
    EXPECT_FALSE(DataMgr::IsFinshCallBack());
    SetAnswer(&standin::Answers::isOrganic, false);
    SetAnswer(&standin::Answers::network, " Some Ad Network ");
    Launch();
    ASSERT_TRUE(WaitUntil(DataMgr::IsFinshCallBack));
    EXPECT_FALSE(DataMgr::IsOrganic());
    // The network's name is stored in lower case with its spaces removed, inside as well as at
    // both ends.
    EXPECT_EQ(DataMgr::Chanel(), "someadnetwork");
    EXPECT_EQ(VorlanSDK::GetSDKinfo::useName, Phone().GetAnswers().adid);
}

TEST_F(StartUpThreads, OfTwoManagersTheFirstStays) {
    Launch("Blank");
    EXPECT_FALSE(UIManager::Instance());
    const Handle<UIManager> first = SceneObject::Create("A").AddComponent<UIManager>();
    const Handle<UIManager> second = SceneObject::Create("B").AddComponent<UIManager>();
    // The second manager is destroyed as it is added, and Instance goes on giving the first.
    EXPECT_EQ(UIManager::Instance(), first);
    EXPECT_FALSE(second);
}

using Notices = GameTest;

TEST_F(Notices, TheNoNetworkPopUpKeepsItsActionUntilTheDeviceIsOnline) {
    for (const char* wayOut : {"tryAgainBtn", "closeBtn"}) {
        SCOPED_TRACE(wayOut);
        int runs = 0;
        driver->SetOnline(false);
        Screens().OpenUINoNetwork([] { ADD_FAILURE() << "this action was replaced"; });
        // A second request while the pop-up is open replaces its action and stacks nothing, so one
        // pop-up and one mask remain.
        Screens().OpenUINoNetwork([&] { ++runs; });
        for (const char* button : {"tryAgainBtn", "closeBtn"}) {
            Wait(0.5);
            Tap(button);
        }
        Wait(0.5);
        // Both buttons were tapped while offline. Neither may run the action or close the pop-up
        // until the connection is back.
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(Screens().popUI->ChildCount(), 2) << "one pop-up and one mask";

        driver->SetOnline(true);
        Tap(wayOut);
        Wait(0.5);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(Screens().popUI->ChildCount(), 0);
    }
}

TEST_F(Notices, RegainingTheFocusChecksTheNetwork) {
    driver->Focus();
    Screens().GetNoNetwork();
    EXPECT_THAT(LogLines(), Contains("当前网络已连接"));
    EXPECT_FALSE(Shown("UINoNetWork"));
    driver->SetOnline(false);
    driver->Focus();
    EXPECT_TRUE(Shown("popUI/UINoNetWork"));
}

TEST_F(Notices, ANewToastCutsTheLastOneShort) {
    Screens().ShowTips("First", 0.2f);
    EXPECT_EQ(TextOf("UITips/txtTips"), "First");
    // The first toast stands for 0.2 s, so at 0.7 s it is fading.
    Wait(0.7);
    const Text& text = *Screens().uiTips->txtTips;
    EXPECT_LT(text.GetColor().a, 1);

    Screens().ShowTips("Second", 1);
    EXPECT_EQ(text.Object().LocalPosition().y, 0);
    // The second toast is to stand for 1 s, so at 0.9 s it must still be opaque. A fade left over
    // from the first would show here. At 2.1 s it is gone.
    Wait(0.9);
    EXPECT_EQ(TextOf("UITips/txtTips"), "Second");
    EXPECT_EQ(text.GetColor().a, 1);
    Wait(1.2);
    EXPECT_FALSE(Shown("UITips"));
    Screens().ShowTips("Third", 1);
    EXPECT_EQ(TextOf("UITips/txtTips"), "Third");
}

/// Saving fails from BreakSaving on, as a folder stands where the save goes.
class BrokenSave : public GameTest {
protected:
    ~BrokenSave() override {
        MendSaving();
        // Each also accepts an empty list, so a test that took its errors itself passes, while an
        // error about anything but saving fails.
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("not saved")));
    }

    void BreakSaving() {
        // The file has to go first, since a folder cannot be created where a file stands.
        std::filesystem::remove(save_);
        std::filesystem::create_directory(save_);
    }
    // Removing a path that does not exist is no error, so a test may mend the save itself before
    // the destructor does so again.
    void MendSaving() { std::filesystem::remove(save_); }

    /// Whether nothing is drawn over the toast's text, in the order of the driver's tree.
    AssertionResult Uncovered() const {
        const Handle<SceneObject> toast = Shown("UITips");
        if (!toast) return AssertionFailure() << "no toast is shown";
        const Rect text = toast->At("txtTips").WorldBounds();
        bool after = false;
        std::string over;
        const std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
            if (!object.IsActive() || !over.empty()) return;
            // From here on objects are drawn later than the toast and can cover it. Returning
            // leaves out the toast's own children, which are no cover.
            if (&object == &*toast) return void(after = true);
            const Graphic* graphic = object.FirstComponent<Graphic>();
            const Vec2 overlap = object.WorldBounds().Intersection(text).Size();
            // A cover has to be running, not fully transparent, and overlap the text in both
            // directions. Rectangles that merely share an edge have an overlap of 0 in one of
            // them.
            if (after && graphic && graphic->IsRunning() && graphic->GetColor().a > 0 && overlap.x > 0 && overlap.y > 0)
                over = object.Path();
            for (int i = 0; i < object.ChildCount(); ++i) visit(object.Child(i));
        };
        for (SceneObject* layer : LayersInDrawingOrder()) visit(*layer);
        if (!over.empty()) return AssertionFailure() << over << " is drawn over the toast";
        return AssertionSuccess();
    }

    /// Whether the toast stands as it came, none of its time spent.
    AssertionResult AsItCame() const {
        if (!Shown("UITips")) return AssertionFailure() << "no toast is shown";
        const UITips& toast = *Screens().uiTips;
        const float rise = toast.txtTips->Object().LocalPosition().y;
        // The lower of the two alphas counts, so a fade of either the text or its background is
        // noticed.
        const float alpha = std::min(toast.txtTips->GetColor().a, toast.bg->GetColor().a);
        if (rise != 0 || alpha != 1) return AssertionFailure() << "it has risen " << rise << " and faded to " << alpha;
        return AssertionSuccess();
    }

    /// Runs frames while the toast is shown, and checks each; `during` runs first in each, with the seconds since the
    /// toast came. Gives the seconds that it stood.
    double Watch(double since, const std::function<void(double)>& during) {
        // The limit of 60 s ends the loop if the toast never goes away.
        for (AssertionResult seen = AssertionSuccess(); Shown("UITips") && Time::Now() - since < 60; Frames()) {
            during(Time::Now() - since);
            // After the first failure the frames go on, so the time returned is still right, but
            // the same fault is not reported again in each frame.
            if (!seen) continue;
            seen = Uncovered();
            EXPECT_TRUE(seen) << "at " << Time::Now() - since << " s";
        }
        return Time::Now() - since;
    }

    /// Its stay and its fade.
    static constexpr double kFullTime = 3;

private:
    const std::filesystem::path save_ = dataFolder / "PlayerData.txt";
};

TEST_F(BrokenSave, TheToastStandsAboveEveryScreenUntilItHasBeenSeen) {
    const auto closeSettings = [this] {
        Tap("SettingBtn");
        Wait(0.5);
        Tap("btnClose");  // Which saves.
        // The toast comes with this tap, so its time is counted from here and not from the opening
        // of the board.
        return Time::Now();
    };
    for (const bool failsBeforePlay : {false, true}) {
        SCOPED_TRACE(failsBeforePlay ? "it fails before Play" : "it fails as the board opens");
        LaunchAs({});
        Wait(1);
        BreakSaving();
        double since = Time::Now();
        if (failsBeforePlay) {
            since = closeSettings();
            Wait(0.5);  // Until it has closed.
        }
        Tap("StartBtn");
        ASSERT_TRUE(Shown("UIGame"));
        ASSERT_EQ(TextOf("UITips/txtTips"), "Progress could not be saved");

        // Pop-ups that open over it: the board's settings, then the no-network pop-up.
        bool settings = false, offline = false;
        const double stood = Watch(since, [&](double seconds) {
            // The exchange makes each pop-up open once, in the first frame past its time. Both
            // come while the toast, which lasts 3 s, is still standing.
            if (seconds > 1 && !std::exchange(settings, true)) Tap("Bg/PauseBtn");
            if (seconds > 1.5 && !std::exchange(offline, true)) {
                driver->SetOnline(false);
                driver->Focus();
            }
        });
        EXPECT_TRUE(Shown("popUI/UISetting") && Shown("popUI/UINoNetWork"));
        EXPECT_GE(stood, kFullTime - 0.05);
        driver->SetOnline(true);
        MendSaving();
    }
}

TEST_F(BrokenSave, TheToastWaitsWhileTheWindowIsMinimised) {
    for (const bool failsWhileMinimised : {false, true}) {
        SCOPED_TRACE(failsWhileMinimised ? "it fails while minimised" : "it fails before");
        LaunchAs({});
        Wait(1);
        BreakSaving();
        const auto minimise = [this](bool minimised) { driver->app.engine.SetPaused(minimised); };
        if (failsWhileMinimised) minimise(true);
        DataMgr::SavaPlayerData();
        Wait(1);
        minimise(true);
        // Ten seconds are far more than the toast's 3 s, so a clock that ran on while minimised
        // would have ended it.
        Wait(10);
        ASSERT_TRUE(Shown("UITips"));
        EXPECT_EQ(Screens().uiTips->txtTips->GetColor().a, 1);
        minimise(false);
        // Even a toast that had already spent 1 s before the window went away starts over, and
        // stands its full time from the return.
        EXPECT_GE(Watch(Time::Now(), [](double) {}), kFullTime - 0.05);
        MendSaving();
    }
}

TEST_F(BrokenSave, TheToastStartsOverAtTheClockOfTheFrameThatEndsAMinimisedRest) {
    // One rest is shorter than the toast's 3 s and the other longer. In both cases the 1 s it had
    // spent and the time slept must not count once the window is back.
    for (const double slept : {1.5, 15.0}) {
        LaunchAs({});
        Wait(1);
        BreakSaving();
        DataMgr::SavaPlayerData();
        Wait(1);
        driver->SetMinimised(true);
        // As the window leaves a rest: the time slept and the window's return come in one frame.
        driver->app.engine.Sleep(slept);
        driver->app.engine.RunFrame(Driver::kFrameSeconds, [this] { driver->app.engine.SetPaused(false); });
        EXPECT_GE(Watch(Time::Now(), [](double) {}), kFullTime - 0.05) << slept << " s minimised";
        MendSaving();
    }
}

TEST_F(BrokenSave, TheToastWaitsWhileTheGameIsCovered) {
    using namespace VorlanSDK;
    const auto failAtStart = [this] {  // A later launch, which shows the app-open ad and then saves.
        ReplaceFile(dataFolder / "PlayerData.txt", ToJson(PlayerData{.isFirstLoading = false}));
        // The disk is full only while this function runs, so the save made during the launch fails
        // and later ones are not affected.
        const DiskFull full;
        Launch();
    };
    const auto failInPlay = [this](const std::function<void()>& cover) {
        // cover is copied into the returned function, which runs long after failInPlay has
        // returned.
        return [this, cover] {
            LaunchAs({});
            BreakSaving();
            DataMgr::SavaPlayerData();
            Wait(0.5);
            cover();
        };
    };
    const struct {
        const char* panel;
        std::function<void()> start;
        // Null for the ads, which end by themselves. The payment panel stays until it is
        // confirmed.
        std::function<void()> end;
    } cases[] = {
        {"OpenAd", failAtStart, nullptr},
        {"InterstitialAd", failInPlay([] { VorlanApp::ShowInterstitialAd("Key", OnIntersListener::Create()); }),
         nullptr},
        {"RewardedAd", failInPlay([] { VorlanApp::ShowRewardVideoAd("Key", OnRewardListener::Create()); }), nullptr},
        {"Payment", failInPlay([] {
             VorlanApp::Pay({"gems", "1"}, OnPayListener::Create(nullptr, nullptr));
         }),
         [this] { Tap("ConfirmBtn"); }},
    };
    for (const auto& [panel, start, end] : cases) {
        SCOPED_TRACE(panel);
        start();
        ASSERT_TRUE(WaitUntil([&] { return Shown(panel) && Shown("UITips"); }, 1));
        AssertionResult held = AssertionSuccess();
        for (const double since = Time::Now(); Shown(panel); Frames()) {
            // Only the first change of the toast is reported, along with the time at which it
            // came.
            if (held && !(held = AsItCame())) ADD_FAILURE() << held.message() << ", " << Time::Now() - since << " s in";
            // Five seconds is longer than the toast's full time, so a toast that did not wait
            // would be gone by then.
            if (end && Time::Now() - since > 5) end();
        }
        EXPECT_GE(Watch(Time::Now(), [](double) {}), kFullTime - 0.05);
        MendSaving();
    }
}

TEST_F(BrokenSave, TheToastWaitsWhileEitherAnAdOrAMinimisedWindowHidesIt) {
    using namespace VorlanSDK;
    const auto minimise = [this](bool minimised) { driver->app.engine.SetPaused(minimised); };
    for (const bool adFirst : {true, false}) {
        SCOPED_TRACE(adFirst ? "the window is restored under the ad" : "the ad ends in the minimised window");
        LaunchAs({});
        BreakSaving();
        DataMgr::SavaPlayerData();
        Wait(0.1);
        if (adFirst) {
            VorlanApp::ShowRewardVideoAd("Key", OnRewardListener::Create());
            Wait(0.5);
            minimise(true);
            Wait(0.5);
            minimise(false);
            // The window is back, but the ad still covers the game. If the return alone released
            // the toast, it would rise or fade in this loop.
            for (; Shown("RewardedAd"); Frames()) ASSERT_TRUE(AsItCame());
        } else {
            minimise(true);
            VorlanApp::ShowInterstitialAd("Key", OnIntersListener::Create());
            Wait(0.5);
            minimise(false);  // Back for a moment under the ad, which ends once the window is away again.
            minimise(true);
            // The ad ends during these 3 s, but the window is still minimised, so the end of the
            // ad alone must not release the toast either.
            for (const double since = Time::Now(); Time::Now() - since < 3; Frames()) ASSERT_TRUE(AsItCame());
            ASSERT_FALSE(Shown("InterstitialAd"));
            minimise(false);
        }
        EXPECT_GE(Watch(Time::Now(), [](double) {}), kFullTime - 0.05);
        MendSaving();
    }
}

TEST_F(Notices, TheWrongMoveMarkerStartsOverAtEachCall) {
    Screens().GetImgWrong({0, 0, 0});
    Wait(1);
    Screens().GetImgWrong({100, 200, 0});
    EXPECT_EQ(Screens().imgWrong->GetColor().a, 0);
    Wait(1.4);
    // This is 2.4 s after the first call. A marker is gone 2.1 s after its own call, as checked
    // below, so the second call must have started it afresh.
    EXPECT_EQ(Screens().imgWrong->GetColor().a, 1);
    EXPECT_EQ(Get("popUI/imgWrong").Position(), Vec3(100, 200, 0));
    Wait(0.7);
    EXPECT_FALSE(Shown("imgWrong"));
    // Each call counts as a wrong move, including one that cuts the last marker short.
    EXPECT_EQ(Screens().curLevelFaultsTimes, 2);
}

}  // namespace
}  // namespace tessaline
