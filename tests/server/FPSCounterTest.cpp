/*
 * Checks the on-screen frame rate display by driving the engine with frames of chosen length, so
 * that the expected figures can be worked out by hand. Start launches a blank scene and spawns one
 * object with the component; RunAt and Press then feed it time or keys, and Labels reads back what
 * is drawn and where. Start launches the app anew and returns the static instance, so a counter
 * reference belongs to the latest Start.
 */
#include "engine/platform/Files.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "server/FPSCounter.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

using namespace testing;
using VorlanFW::FPSCounter;

class FrameRateCounter : public AppTest {
protected:
    // `fields` is spliced into the component's JSON as it stands, so it holds whole members such
    // as "Rate": 59.9 without outer braces. The build kind is set before Launch.
    FPSCounter& Start(const std::string& fields = "", bool development = true) {
        device.developmentBuild = development;
        Launch("Blank");
        Spawn(R"({"components": {"FPSCounter": {)" + fields + "}}}");
        return *FPSCounter::instance;
    }

    // Runs rate * seconds frames of 1 / rate seconds: RunAt(50, 13) makes 650 frames of 0.02 s.
    void RunAt(int rate, int seconds) {
        for (int i = 0; i < rate * seconds; ++i) driver->app.engine.RunFrame(1.0 / rate);
    }

    void Press(Key key, bool repeated = false) {
        Input::Current().PressKey(key, repeated);
        Frames(2);
    }

    /// The texts on screen, each with the whole pixels of the topmost box that shows it: x, y, width, height.
    std::map<std::string, std::vector<int>> Labels() const {
        std::map<std::string, std::vector<int>> labels;
        for (const auto& [path, rect, text, sprite] : driver->Tree()) {
            const Vec2i corner = glm::round(rect.min), size = glm::round(rect.Size());
            // A later node replaces an earlier one with the same text; a node with neither text
            // nor sprite is left out.
            if (text || sprite) labels[text ? *text : *sprite] = {corner.x, corner.y, size.x, size.y};
        }
        return labels;
    }
};

TEST_F(FrameRateCounter, OutsideDevelopmentItOnlySetsThePace) {
    const FPSCounter& counter = Start(R"("Rate": 59.9)", false);
    RunAt(60, 1);
    EXPECT_EQ(Screen::TargetFrameRate(), 59);
    EXPECT_FALSE(Screen::VerticalSync());
    EXPECT_EQ(counter.currentFPS, 0);
    EXPECT_THAT(Labels(), IsEmpty());
}

TEST_F(FrameRateCounter, ItMeasuresFromHalfASecondOnAndFollowsTheWindow) {
    FPSCounter& counter = Start();
    driver->app.engine.RunFrame(0.01);
    driver->app.engine.RunFrame(0.5);
    RunAt(50, 13);
    RunAt(25, 7);
    EXPECT_THAT(Labels(),
                IsSupersetOf({Pair("FPS 25.0", ElementsAre(487, 4, 45, 22)), Pair("25.0", ElementsAre(506, 44, 26, 22)),
                              Pair("50.0", ElementsAre(506, 58, 26, 22)), Pair("Avg:", ElementsAre(472, 30, 26, 22))}));
    // The two lone frames at the start do not count: 650 frames in 13 s and 175 in 7 s give 825 /
    // 20 = 41.25.
    EXPECT_NEAR(counter.averageFPS, 41.25, 0.01);

    Screen::Resize({960, 540});
    RunAt(25, 1);
    // 907 + 45 = 952 keeps the label 8 pixels from the right edge of the window.
    EXPECT_THAT(Labels()["FPS 25.0"], ElementsAre(907, 4, 45, 22));

    counter.reset = true;
    RunAt(40, 1);
    // Without the reset the maximum would still be the earlier 50.
    EXPECT_NEAR(counter.maximumFPS, 40, 0.01);
    Screen::TakeInvalidation();
    RunAt(40, 1);
    EXPECT_FALSE(Screen::TakeInvalidation()) << "the same figures need no new picture";

    for (const auto& [rate, color] :
         {std::pair{3.f, Color{1, 0, 0}}, {26.25f, {1, 0.5f, 0}}, {37.5f, {1, 1, 0}}, {90.f, {0, 1, 0}}})
        EXPECT_EQ(counter.EvaluateGradient(rate), color) << rate;
}

TEST_F(FrameRateCounter, TheKeyHidesTheCornerButNotTheResults) {
    FPSCounter& counter = Start(R"("logo": "Images/UI/disc")");
    Press(Key::Backspace);
    // Neither a repeat from a held key nor another key may bring the corner back.
    Press(Key::Backspace, true);
    Press(Key::Delete);
    EXPECT_THAT(Labels(), IsEmpty());
    Press(Key::Backspace);
    counter.acceptInput = false;
    Press(Key::Backspace);
    EXPECT_TRUE(Labels().contains("Avg:"));

    counter.acceptInput = true;
    RunAt(60, 2);
    counter.StopBenchmark();
    Press(Key::Backspace);
    EXPECT_THAT(Labels(), IsSupersetOf({Pair("Images/UI/disc", ElementsAre(206, 224, 128, 128)),
                                        Pair("AVERAGE FPS:", ElementsAre(70, 540, 200, 24)),
                                        Pair("60.0", ElementsAre(270, 580, 65, 24))}));
    EXPECT_FALSE(Labels().contains("Avg:"));

    counter.Object().Destroy();
    Frames();
    EXPECT_FALSE(FPSCounter::instance);
    EXPECT_THAT(Labels(), IsEmpty());
}

TEST_F(FrameRateCounter, ATemplateChoosesItsKeyAndItsFonts) {
    AddAsset("Light.ttf", ReadFile("/usr/share/fonts/truetype/quicksand/Quicksand-Light.ttf").value());
    AddAsset("Broken.ttf", "not a font");
    const auto headerWidth = [this](const std::string& font) {
        Start(R"("displayType": "DisplayResults", "fontResult": )" + font);
        Frames();
        return Labels().at("BENCHMARK RESULTS")[2];
    };
    EXPECT_LT(headerWidth(R"("Light")"), headerWidth("null"));
    // A missing header would make at() throw std::out_of_range, which is no runtime_error, so only
    // the font can satisfy this.
    EXPECT_THROW(headerWidth(R"("Broken")"), std::runtime_error);

    Start(R"("showHideButton": 102)");
    Press(Key{'f'});
    EXPECT_THAT(Labels(), IsEmpty());
}

}  // namespace
}  // namespace tessaline
