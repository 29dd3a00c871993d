/*
 * Lays out and draws the frame-rate figures, either in the top right corner or on the result page.
 * The layout methods fill arrays of boxes, and the draw methods read them back by fixed index, so
 * the two sides must change together. OnLateFrame joins them, laying out again only when the
 * screen size has changed. The result page measures its texts, so SetUpStyles has to run before it
 * is laid out.
 */
#include "engine/platform/Application.h"
#include "server/FPSCounter.h"

namespace tessaline::VorlanFW {

void FPSCounter::SetUpStyles() {
    const auto style = [](const Asset<Font>& font, float size, float across, Color color) {
        return Overlay::Style{{.fontSize = size, .align = {across, 1}, .wrap = false, .font = font}, color};
    };
    headerStyle = style(fontResult, 24, 0.5f, label);
    bigStyle = style(fontRun, 24, 1, {0, 1, 0, 1});
    // A shadow takes over the text settings of its figure and differs in colour alone, so the
    // figure's style must be built first.
    bigStyleShadow = {bigStyle.text, fontShadow};
    smallStyle = style(fontRun, 12, 1, kWhite);
    smallStyleShadow = {smallStyle.text, fontShadow};
    smallStyleLabel = {smallStyle.text, label};
}

void FPSCounter::SetRectsRun() {
    const auto width = static_cast<float>(Screen::Size().x);
    // On a screen 1920 wide the figures start at 1886 and the labels at 1852. Each column is 26
    // wide, which leaves 8 between the two and 8 at the screen's edge.
    columnRight = width - (labelWidth + paddingH);
    columnLeft = columnRight - (labelWidth + paddingH);

    // Seven shadows, and then the seven texts above them: the rate, three figures and their three labels.
    rectsRun[0] = {width - 47, line1 + 2, 40, lineHeight};
    // Both boxes are placed by their right edge: the text ends 8 from the screen's edge (53 - 45),
    // in line with the figures below, and its shadow 7 from it (47 - 40).
    rectsRun[7] = {width - 53, line1, 45, lineHeight};
    std::size_t next = 1;
    // The right column comes first, so boxes 1 to 3 hold the figures and 4 to 6 their labels, the
    // order of the texts in DrawRunning.
    for (const float x : {columnRight, columnLeft}) {
        for (const float y : {line2, line3, line4}) {
            rectsRun[next] = {x + 1, y + 2, labelWidth, lineHeight};
            rectsRun[7 + next++] = {x, y, labelWidth, lineHeight};
        }
    }
}

void FPSCounter::SetRectsResult() {
    const Vec2 c = Screen::Size() / 2;
    const Vec2 header = Overlay::Measure(resultHeaderGUI, headerStyle);
    const Vec2 footer = Overlay::Measure(instructions, smallStyleLabel);
    const Vec2 picture = logo ? logo->Size() : Vec2{0};
    // Labels at 2, 4 and 6 end at the centre line, where their figures at 3, 5 and 7 begin. The
    // average's box starts 12 higher than its label's, since its type is twice as large.
    rectsResult = {{{c.x - header.x / 2, c.y, header.x, header.y},
                    {c.x - (header.x + 10) / 2, c.y + 30, header.x + 10, 1},
                    {c.x - 200, c.y + 60, 200, 24},
                    {c.x, c.y + 48, 65, 24},
                    {c.x - 200, c.y + 80, 200, 24},
                    {c.x, c.y + 80, 65, 24},
                    {c.x - 200, c.y + 100, 200, 24},
                    {c.x, c.y + 100, 65, 24},
                    {c.x - std::floor(picture.x / 2), c.y - 256, picture.x, picture.y},
                    {c.x - footer.x / 2, c.y + 140, footer.x, footer.y}}};
}

void FPSCounter::OnLateFrame() {
    if (!Application::IsDevelopmentBuild() || displayType == GUIType::DisplayNothing) return;
    const bool running = displayType == GUIType::DisplayRunning;
    // The exchange stores the new size while comparing the old one, so a resize costs one layout,
    // and only of the display now showing.
    if (std::exchange(screenSize, Screen::Size()) != Screen::Size()) running ? SetRectsRun() : SetRectsResult();
    running ? DrawRunning() : DrawResults();
}

void FPSCounter::DrawRunning() const {
    const std::array<std::string, 7> texts{currentFPSText, avgFPSText,  minFPSText, maxFSPText,
                                           runLabelAvg,    runLabelMin, runLabelMax};
    for (std::size_t i = 0; i < 7; ++i)
        Overlay::Label(rectsRun[i], texts[i], i == 0 ? bigStyleShadow : smallStyleShadow);
    // Text i uses box 7 + i. The labels need no shadow style of their own, because they share
    // their text settings with the small figures.
    for (std::size_t i = 0; i < 7; ++i)
        Overlay::Label(rectsRun[7 + i], texts[i], i == 0 ? bigStyle : i <= 3 ? smallStyle : smallStyleLabel);
}

void FPSCounter::DrawResults() const {
    if (showLogoOnResultsScreen && logo) Overlay::Picture(rectsResult[8], logo);
    Overlay::Label(rectsResult[0], resultHeaderGUI, headerStyle);
    Overlay::Picture(rectsResult[1], nullptr);
    Overlay::Label(rectsResult[2], reslutLabelAvgGUI, smallStyle);
    Overlay::Label(rectsResult[4], resultLabelMin, smallStyleLabel);
    Overlay::Label(rectsResult[6], resultLabelMax, smallStyleLabel);
    Overlay::Label(rectsResult[3], avgTextGUI, bigStyle);
    Overlay::Label(rectsResult[5], minFPSText, smallStyle);
    Overlay::Label(rectsResult[7], maxFSPText, smallStyle);
    Overlay::Label(rectsResult[9], instructions, smallStyleLabel);
}

}  // namespace tessaline::VorlanFW
