#include "engine/ui/HitTest.h"
#include "framework/events/EventManager.h"
#include "game/screens/UIImgTxtTips.h"
#include "support/GameTest.h"

namespace tessaline {
namespace {

using namespace testing;
using standin::Answers;

using MenuScreens = GameTest;

TEST_F(MenuScreens, EveryControlIsLargeEnoughAndClearOfTheBanner) {
    const Rect usable{{-540, -960}, {540, 800}};
    for (const char* name : {"UIMain", "UISetting", "UIPause", "UIGameOver", "UIItem", "UILevelUp", "UIRate",
                             "UIFeedback", "UINoAdsTips", "UINoNetWork"}) {
        OpenPopUp(name);
        Wait(2);
        for (const auto& control : Get(name).GetComponentsInChildren<Selectable>()) {
            SCOPED_TRACE(control->Object().Path());
            const Rect bounds = control->Object().WorldBounds();
            EXPECT_GE(std::min(bounds.Size().x, bounds.Size().y), 130);
            EXPECT_EQ(bounds.Intersection(usable), bounds);
            EXPECT_EQ(HitTest(PixelOf(control->Object()))->GetComponentInParents<Selectable>(), control);
        }
        Screens().CloseUI(name, true);
    }
}

TEST_F(MenuScreens, TheMainScreenShowsTheScoreAndSparesNoAdsPlayersTheBannerAndTheOffer) {
    for (const bool isVip : {false, true}) {
        LaunchAs({.isVip = isVip, .life_score = 1234});
        EXPECT_EQ(TextOf("lifeScore"), "1234");
        EXPECT_EQ(Phone().Calls("CreateBanner").size(), isVip ? 0u : 1u);
        EXPECT_EQ(!Shown("NoAdsBtn"), isVip);
    }
}

TEST_F(MenuScreens, PlayStaysCentredAndTheButtonsBesideItBalancedWhenTheOfferGoes) {
    const auto expectBalanced = [&](const char* when) {
        SCOPED_TRACE(when);
        const Vec2 play = Get("StartBtn").WorldBounds().Center();
        EXPECT_EQ(play.x, 0);
        float offCentre = 0;
        for (const auto& control : Get("UIMain").GetComponentsInChildren<Selectable>())
            if (const Vec2 centre = control->Object().WorldBounds().Center(); centre.y == play.y) offCentre += centre.x;
        EXPECT_EQ(offCentre, 0);
        const auto settings = Get("SettingBtn").GetComponent<Selectable>();
        EXPECT_EQ(HitTest(PixelOf(Get("SettingBtn")))->GetComponentInParents<Selectable>(), settings);
    };
    expectBalanced("with the offer");
    LaunchAs({.isVip = true});
    expectBalanced("without it");

    LaunchAs({});
    SetAnswer(&Answers::payment, Answers::Payment::Paid);
    Tap("NoAdsBtn");
    Wait(0.5);
    Tap("UINoAdsTips/NoAdsBtn");
    Wait(0.5);
    ASSERT_FALSE(Shown("UINoAdsTips"));
    expectBalanced("once it is bought");
    Tap("SettingBtn");
    Wait(0.5);
    EXPECT_TRUE(Shown("UISetting"));
}

TEST_F(MenuScreens, TheSwitchesActAtOnceAndAreSavedAtTheClose) {
    LaunchAs({.musicVolum = 0, .soundVolum = 0.3f});
    Tap("SettingBtn");
    Wait(0.5);
    EXPECT_TRUE(Shown("toggleMusic/Off") && !Shown("toggleSound/Off") && !Shown("toggleVibration/Off"));
    EXPECT_EQ(Player().soundVolum, 0.3f);

    for (const char* toggle : {"toggleMusic", "toggleSound", "toggleVibration"}) Tap(toggle);
    EXPECT_TRUE(!Shown("toggleMusic/Off") && Shown("toggleSound/Off") && Shown("toggleVibration/Off"));
    EXPECT_TRUE(Channel(0).IsPlaying());
    EXPECT_EQ(Channel(0).volume, 0.7f);
    EXPECT_EQ(Channel(5).volume, 0);

    Tap("btnClose");
    EXPECT_EQ(std::tuple(Saved().musicVolum, Saved().soundVolum, Saved().isVibrate), std::tuple(0.7f, 0.f, false));
    Wait(0.5);
    Tap("SettingBtn");
    Wait(0.5);
    for (const char* toggle : {"toggleMusic", "toggleSound"}) Tap(toggle);
    EXPECT_FALSE(Channel(0).IsPlaying());
    EXPECT_EQ(Audio().SoundVolume, 0.7f);
}

TEST_F(MenuScreens, ALanguageChangeIsAnnouncedButNotSaved) {
    OpenPopUp("UISetting");
    EventManager::AddEvent(
        "OnLanguageChange", +[] { Log::Info("heard the change"); });
    EXPECT_THAT(CallsDuring([&] { Get("UISetting").FindAction("Change")("2"); }),
                ElementsAre("Event(CUSTOM, Language, TW)"));
    EXPECT_THAT(Heard(), SizeIs(1));
    EXPECT_EQ(Player().curLanguage, 2);
    EXPECT_EQ(Saved().curLanguage, 1);
}

TEST_F(MenuScreens, FiveStarsLeadToTheStore) {
    OpenPopUp("UIRate");
    const auto calls = CallsDuring([&] {
        for (const char* button : {"btnOk", "Star5", "btnOk", "btnOk"}) Tap(button);
    });
    EXPECT_THAT(calls,
                ElementsAre("Event(CUSTOM, rate_L0, 5)", "Event(CUSTOM, RateFiveStar, organic)", "GGAppReview()"));
    EXPECT_TRUE(Saved().isAppReviewed);
    Wait(0.5);
    EXPECT_EQ(Screens().popUI->ChildCount(), 0);
}

TEST_F(MenuScreens, FewerStarsAskForFeedback) {
    OpenPopUp("UIRate");
    const auto calls = CallsDuring([&] {
        for (const char* star : {"Star5", "Star4"}) Tap(star);
        EXPECT_TRUE(Shown("Star4/Lit") && !Shown("Star5/Lit"));
        Tap("btnOk");
        Wait(0.5);
        Tap("UIFeedback/InputField");
        driver->Type(" More tiles, 谢谢 ");
        Tap("SubBtn");
    });
    EXPECT_THAT(calls, ElementsAre("Event(CUSTOM, rate_L0, 4)", "Event(CUSTOM, Feedback,  More tiles, 谢谢 )"));
    EXPECT_TRUE(Saved().isAppReviewed);
    Wait(0.5);
    EXPECT_EQ(Screens().popUI->ChildCount(), 0);
}

TEST_F(MenuScreens, RatingAndFeedbackCanBeDeclined) {
    for (const char* name : {"UIRate", "UIFeedback"}) {
        OpenPopUp(name);
        EXPECT_THAT(CallsDuring([&] { Tap("defaultCloseBtn"); }), IsEmpty());
        Wait(0.5);
        EXPECT_FALSE(Screens().GetUIIsOpened(name) || Player().isAppReviewed);
    }
}

TEST_F(MenuScreens, TheCountToastRisesAndIsGone) {
    const auto toast = Screens().GetUI<UIImgTxtTips>("UIImgTxtTips", true);
    for (const auto& [number, text] : {std::pair{3.f, "X 3"}, {2.5f, "X 2.5"}}) {
        toast->SetTips(number, {0, 100, 0}, 1);
        EXPECT_EQ(TextOf("bg/txtTips"), text);
    }
    Wait(0.95);
    EXPECT_NEAR(Get("bg").Position().y, 150, 1);
    Wait(0.1);
    EXPECT_FALSE(toast || Screens().GetUIIsOpened("UIImgTxtTips"));
}

TEST_F(MenuScreens, TheAdTipShowsForTwoSecondsAtEachOpening) {
    // To the frame: it goes in the one that ends the second second.
    for (int opening = 0; opening < 2; ++opening) {
        Screens().OpenUI("UIInterstitialAdsTip", true);
        Wait(2 - Driver::kFrameSeconds);
        EXPECT_EQ(TextOf("txtTips"), "The Ads is not ready yet");
        Frames();
        EXPECT_FALSE(Shown("UIInterstitialAdsTip"));
    }
}

using NoAdsThreads = GameTest;

TEST_F(NoAdsThreads, APurchaseIsSavedAtOnceAndACancelledOneChangesNothing) {
    Tap("NoAdsBtn");
    Wait(0.5);
    EXPECT_FALSE(Shown("RestoreBtn"));
    for (const bool confirms : {false, true}) {
        Tap("UINoAdsTips/NoAdsBtn");
        Wait(0.5);
        Tap(confirms ? "ConfirmBtn" : "CancelBtn");
        Wait(0.5);
        EXPECT_EQ(Saved().isVip, confirms);
        for (const char* path : {"Banner", "UINoAdsTips", "Mask", "BG/NoAdsBtn"})
            EXPECT_EQ(!Shown(path), confirms) << path;
    }
    const auto orders = Phone().Calls("Pay");
    ASSERT_THAT(orders, AllOf(SizeIs(2), Each(HasSubstr(R"("productId":"com.and.tessaline.iap0")"))));
    EXPECT_NE(orders[0], orders[1]);
}

TEST_F(NoAdsThreads, APaymentIsGrantedAfterThePopUpHasGone) {
    SetAnswer(&Answers::payment, Answers::Payment::Paid);
    OpenPopUp("UINoAdsTips");
    Get("UINoAdsTips/NoAdsBtn").GetComponent<Button>()->OnSubmit();
    Screens().CloseUI("UINoAdsTips", true);
    EXPECT_FALSE(Player().isVip);
    Frames(3);
    EXPECT_TRUE(Saved().isVip);
}

}  // namespace
}  // namespace tessaline
