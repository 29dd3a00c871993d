#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/tween/Gradient.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Overlay.h"

namespace tessaline::VorlanFW {

/// Sets the frame rate to aim for and turns vertical sync off. In a development build it also measures the rate, and
/// shows it in the top right corner or on a result page.
class FPSCounter : public Component {
public:
    enum class GUIType { DisplayRunning, DisplayResults, DisplayNothing };

    /// The one created last.
    static inline Handle<FPSCounter> instance;

    void Describe(Fields& fields) override;

    /// Measures afresh, in the corner.
    void StartBenchmark();
    /// Shows the result page.
    void StopBenchmark();
    void Reset();
    /// Counts one frame, and takes a measurement once `interval` has passed.
    void GetFPS();
    /// From red through yellow to green over `gradientRange`.
    Color EvaluateGradient(float f) const;
    void SetRectsRun();
    void SetRectsResult();

    /// Seconds between two measurements.
    float interval = 0.25f;
    GUIType displayType = GUIType::DisplayRunning;
    Vec2 gradientRange{15, 60};
    /// Of the figures and of the result page's header. The game's own by default.
    Asset<Font> fontRun, fontResult;
    /// Above the result page.
    Asset<Sprite> logo;
    bool showLogoOnResultsScreen = true;
    /// Hides and shows the corner display.
    Key showHideButton = Key::Backspace;
    bool acceptInput = true;
    /// Asks for a Reset, and is cleared when that is done.
    bool reset = false;
    float currentFPS = 0, averageFPS = 0, minimumFPS = 0, maximumFPS = 0;
    /// The frame rate to aim for; its fraction is dropped.
    float Rate = 60;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    /// It counts frames while it shows them.
    double NextFrameIn() const override;
    void OnLateFrame() override;

private:
    static constexpr float line1 = 4, line2 = 30, line3 = 44, line4 = 58;
    static constexpr float labelWidth = 26, paddingH = 8, lineHeight = 22;
    static constexpr const char *resultHeader = "BENCHMARK RESULTS", *resultLabelAvg = "AVERAGE FPS:",
                                *resultLabelMin = "MINIMUM FPS:", *resultLabelMax = "MAXIMUM FPS:";
    static constexpr const char *runLabelAvg = "Avg:", *runLabelMin = "Min:", *runLabelMax = "Max:";

    void SetUpDisplayType();
    void SetUpStyles();
    void DrawRunning() const;
    void DrawResults() const;

    std::int32_t totalFrameCount = 0, tempFrameCount = 0;
    /// Real time at the reset, and at the last measurement.
    double tStamp = 0, tStampTemp = 0;
    std::string currentFPSText, avgFPSText, minFPSText, maxFSPText;

    Overlay::Style bigStyle, bigStyleShadow, smallStyle, smallStyleShadow, smallStyleLabel, headerStyle;
    std::array<Overlay::Box, 14> rectsRun;
    std::array<Overlay::Box, 10> rectsResult;
    Gradient gradient;
    float columnRight = 0, columnLeft = 0;
    Color fontShadow{0, 0, 0, 0.5f}, label{0.8f, 0.8f, 0.8f, 1};
    Color colorCurrent{0, 0, 0, 0}, colorAvg{0, 0, 0, 0};
    std::string resultHeaderGUI = resultHeader, reslutLabelAvgGUI = resultLabelAvg, avgTextGUI;
    std::string instructions = "PRESS SPACEBAR TO RERUN BENCHMARK | PRESS ESCAPE TO RETURN TO MENU";
    /// What the layout was made for.
    Vec2i screenSize;
    GUIType oldDisplayType = GUIType::DisplayNothing;
    float currentFrameTime = 0;
};

EnumNames<FPSCounter::GUIType> NamesOf(FPSCounter::GUIType);

}  // namespace tessaline::VorlanFW
