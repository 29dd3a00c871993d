/*
 * Covers the way from the player's language index, or the phone's locale, to a text or a language
 * name. The lookup tests set the index on the live player and check the fallback, the refused keys
 * and the moment at which the table is built. The phone tests choose platform and locale before
 * launching and then ask the wrapper, which answers from the locale itself off Android and through
 * Java on it.
 */
#include <cmath>
#include <cstdlib>

#include "framework/data/DataMgr.h"
#include "localization/GetSystemLanguageWrapper.h"
#include "localization/LanguageTable.h"
#include "support/PhoneTest.h"

namespace tessaline {
namespace {

using standin::Answers;
using testing::ExitedWithCode;
using Wrapper = GetSystemLanguageWrapper;

class TextLookup : public AppTest {};

TEST_F(TextLookup, FollowsThePlayersLanguageIndex) {
    Launch();
    Frames();
    struct Case {
        int language;
        double key;
        std::u16string text;
    };
    // The indexes follow the order of DomainAbbreviation, 0 for CN to 12 for FR. The index 13 and
    // the index -1 lie outside it and fall back to English. A placeholder such as $a is returned
    // unfilled.
    for (const auto& [language, key, text] : std::initializer_list<Case>{
             {0, 2, u"开始游戏"},
             {1, 2, u"Start Playing"},
             {2, 2, u"開始遊戲"},
             {3, 5, u"Nhảy"},
             {4, 2, u"Начать игру"},
             {5, 2, u"Comenzar partida"},
             {6, 2, u"게임 시작"},
             {7, 2, u"Mulai Bermain"},
             {8, 2, u"Spiel starten"},
             {9, 2, u"เริ่มเล่น"},
             {10, 2, u"プレイを開始"},
             {11, 2, u"Começar a Jogar"},
             {12, 2, u"Commencer à jouer"},
             {13, 2, u"Start Playing"},
             {-1, 2, u"Start Playing"},
             {3, 10234, u""},  // An empty cell does not fall back to English.
             {0, 540, u"完成【主模式】$a关解锁"},
         }) {
        DataMgr::playerData->curLanguage = language;
        EXPECT_EQ(DataMgr::GetLanguage(key), text) << "language " << language << ", key " << key;
    }

    // These lie between or just beyond the key ranges. NaN compares false with everything, so a
    // plain search in an ordered map could take it for a key that exists.
    for (const double unknown : {0.0, 1.5, 509.0, 708.0, 10236.0, std::nan("")})
        EXPECT_THROW(DataMgr::GetLanguage(unknown), std::out_of_range) << unknown;
}

// Written as a struct with a public TestBody so that the test below can run it by hand in a child
// process.
struct FirstLookup : AppTest {
    void TestBody() override {
        Prepare();
        // There is no player yet, so the lookup must fail, and the later IsBuilt check shows that
        // it did not build the table on the way.
        EXPECT_THROW(DataMgr::GetLanguage(1), std::logic_error);
        Launch();
        Wait(1);
        EXPECT_FALSE(LanguageTable::IsBuilt());
        EXPECT_EQ(DataMgr::GetLanguage(1), u"Level");
        EXPECT_TRUE(LanguageTable::IsBuilt());
    }
};

TEST(LanguageTable, OnlyALookupWithAPlayerBuildsIt) {
    const auto run = [] {
        FirstLookup().TestBody();
        // Failed expectations in the child are not counted by the parent, so they are passed on as
        // a non-zero exit code.
        std::exit(HasFailure());
    };
    // In a fresh process, as other tests may have built the table in this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The "threadsafe" style runs the test binary anew, whereas a plain fork would inherit a table
    // that is already built.
    EXPECT_EXIT(run(), ExitedWithCode(0), "");
}

class DeviceLanguage : public PhoneTest {
protected:
    // Platform and locale have to be set before the launch, so that the app starts on the phone
    // described.
    void RunOn(Platform platform, std::string locale) {
        device.platform = platform;
        device.locale = std::move(locale);
        Launch("Blank");
    }
};

TEST_F(DeviceLanguage, OffAndroidBothQueriesNameTheUsersLanguage) {
    for (const auto& [locale, name] : {std::pair{"en-US", "English"},
                                       {"pt", "Portuguese"},
                                       {"zh-CN", "ChineseSimplified"},
                                       {"zh-Hans-HK", "ChineseSimplified"},
                                       {"zh-TW", "ChineseTraditional"},
                                       {"xx-XX", "Unknown"}}) {
        RunOn(Platform::Linux, locale);
        EXPECT_EQ(Wrapper::GetSystemLanguage(), name);
        EXPECT_EQ(Wrapper::GetSystemLanguage_STCN(), name);
    }
}

TEST_F(DeviceLanguage, OnAndroidJavaAnswers) {
    RunOn(Platform::Android, "en-US");
    // The phone was started with en-US, so both results can only come from Java's answer. One
    // query reduces it to a language name, the other hands back the tag as it is.
    SetAnswer(&Answers::locale, "zh-CN");
    EXPECT_EQ(Wrapper::GetSystemLanguage(), "Chinese");
    EXPECT_EQ(Wrapper::GetSystemLanguage_STCN(), "zh-CN");
}

TEST_F(DeviceLanguage, TheFirstActivityFoundIsKeptForTheRun) {
    // The second pass starts with no activity again, which shows that a new launch forgets the one
    // kept by the first.
    for (int run = 0; run < 2; ++run) {
        RunOn(Platform::Android, "de-DE");
        SetAnswer(&Answers::hasActivity, false);
        EXPECT_FALSE(Wrapper::PlexaContext());
        EXPECT_THROW(Wrapper::GetSystemLanguage_STCN(), JavaError);
        // Only the STCN query needs an activity; this one still works without.
        EXPECT_EQ(Wrapper::GetSystemLanguage(), "German");

        SetAnswer(&Answers::hasActivity, true);
        EXPECT_EQ(Wrapper::GetSystemLanguage_STCN(), "de-DE");
        // The activity found a moment ago goes on being used although Java would not offer one any
        // more.
        SetAnswer(&Answers::hasActivity, false);
        EXPECT_EQ(Wrapper::GetSystemLanguage_STCN(), "de-DE");
    }
}

}  // namespace
}  // namespace tessaline
