/*
 * Drives the Sampler scene through simulated taps, drags, touches and keys, and checks what the
 * widgets report and draw. Input is queued first and takes effect when frames run, so a check
 * follows the frame that handles it. The text tests compute the expected lines with the same
 * layout function as the label, which keeps them independent of the font's exact widths. The last
 * tests look at the rendered picture and load the game's own assets.
 */
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

using testing::ElementsAre;

// Records the events that reach its object, in order, so a test can tell both who was given an
// event and when.
class Listener : public Component, public PressHandler, public DragHandler, public ScrollHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
    void OnBeginDrag(const PointerEvent&) override { heard.emplace_back("begin"); }
    void OnEndDrag(const PointerEvent&) override { heard.emplace_back("end"); }
    void OnScroll(const PointerEvent&) override { heard.emplace_back("wheel"); }

    std::vector<std::string> heard;
};

class UiTest : public AppTest {
protected:
    UiTest() {
        Launch("Sampler");
        Get("Go").GetComponent<Button>()->onClick.Add([this] { ++clicks; });
    }

    // Presses all the keys before a single frame, so they must be handled in their order within
    // it.
    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) Input::Current().PressKey(key);
        Frames();
    }

    int clicks = 0;
};

TEST_F(UiTest, AClickNeedsPressAndReleaseOnAButtonThatNothingCovers) {
    const Vec2 go = PixelOf(Get("Go"));
    Tap(go);
    // The pointer is released 30 pixels on, still over the button, and nothing above handles
    // drags, so this counts as a click.
    Drag(go, go + Vec2{30, 0});
    Press({Key::Enter});
    EXPECT_EQ(clicks, 3);
    // Released away from the button, this must add nothing. The count of 4 below proves it: one
    // more for the tap that follows, and none for the key and the tap under the cover.
    Drag(go, {0, 0});

    Tap(go);
    CanvasGroup& cover =
        *Spawn(R"({"stretch": true, "components": {"Image": {}, "CanvasGroup": {}}})").GetComponent<CanvasGroup>();
    Press({Key::Enter});
    Tap(go);
    EXPECT_EQ(clicks, 4);
    // The cover is still drawn, but pointers now pass through it to the button.
    cover.blocksRaycasts = false;
    Tap(go);
    EXPECT_EQ(clicks, 5);
    Get("Go").AddComponent<CanvasGroup>().interactable = false;
    Tap(go);
    EXPECT_EQ(clicks, 5);
}

TEST_F(UiTest, EventsRiseToTheNearestHandlerAndADragAboveCancelsTheClick) {
    Listener& canvas = Get("Canvas").AddComponent<Listener>();
    const Vec2 go = PixelOf(Get("Go"));
    // The button takes the press itself, so the canvas hears no "down" here. It does not handle
    // drags, so the drag rises to the canvas and costs the button its click.
    Drag(go, go + Vec2{30, 0});
    Input::Current().Scroll({0, 1});
    Tap("Tile");
    EXPECT_THAT(canvas.heard, ElementsAre("begin", "end", "wheel", "down", "up"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, OnlyTheFirstFingerPoints) {
    Input& input = Input::Current();
    input.TouchAt(7, PixelOf(Get("Go")));
    input.TouchAt(8, {10, 10});
    Frames();
    EXPECT_EQ(input.Touches().size(), 2U);
    // The second finger goes first, while the one that points still holds the button down. Its
    // lifting must not count as the release.
    input.Lift(8);
    Frames();
    EXPECT_EQ(clicks, 0);
    input.Lift(7);
    Frames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AFieldEditsByCharacterAndKeepsTheCaretInSight) {
    const InputField& field = *Get("Field").GetComponent<InputField>();
    Tap("Field");
    // The stray byte becomes one character of its own, which the first Backspace removes. Left and
    // Backspace then take out 好, Home and Delete take out a, and Right puts the caret after 你,
    // where the plus goes in.
    driver->Type("a你好é\xff");
    Press({Key::Backspace, Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Right});
    driver->Type("+");
    EXPECT_EQ(field.GetText(), "你+é");
    EXPECT_FALSE(Shown("Placeholder"));

    // The caret now stands between "end" and é. The field shows the stretch that ends at the
    // caret, so 你+ is out of sight on the left and é on the right.
    driver->Type(std::string(80, 'm') + "end");
    EXPECT_THAT(TextOf("Field/Text"), testing::AllOf(testing::StartsWith("m"), testing::EndsWith("end")));
    EXPECT_TRUE(Get("Field").ContainsWorldPoint(Get("Caret").Position()));

    Spawn(R"({"name": "Secret", "use": "Prefabs/Parts/InputField", "components": {"InputField": {"masked": true}}})");
    Tap("Secret");
    // Three characters in seven bytes give three dots, so the mask counts characters.
    driver->Type("密码1");
    EXPECT_EQ(TextOf("Secret/Text"), "•••");
}

TEST_F(UiTest, ANoteFieldScrollsByWholeLinesJustEnoughToShowTheCaretsLine) {
    Spawn(R"({"name": "Note", "use": "Prefabs/Parts/InputField", "size": [740, 420], "children": [
        {"name": "Text", "size": [-64, -56], "components": {"Text": {"wrap": true, "align": [0, 1]}}}]})");
    const InputField& field = *Get("Note").GetComponent<InputField>();
    const Text& label = *Get("Note/Text").GetComponent<Text>();
    // Rounded down, so that a line with room for only a part of it does not count as shown.
    const auto rows = static_cast<std::size_t>(label.Object().Size().y / (Font::kLineHeight * label.Style().fontSize));
    const auto lineStarts = [&](std::u32string_view all) {
        // A line starts at the first character and wherever the pen's height changes, which covers
        // wrapped lines and line feeds alike.
        std::vector<std::size_t> starts;
        const auto pens = LayOutText(all, label.Style(), label.Object().LocalRect()).pens;
        for (std::size_t i = 0; i < pens.size(); ++i)
            if (i == 0 || pens[i].y != pens[i - 1].y) starts.push_back(i);
        return starts;
    };
    const auto startsNow = [&] { return lineStarts(DecodeUtf8(field.GetText())); };
    // Shows the whole text's lines from `top` on, as many as there is room for, with the caret among them.
    const auto expectView = [&](const char* when, std::size_t top) {
        SCOPED_TRACE(when);
        const std::u32string all = DecodeUtf8(field.GetText());
        const auto starts = lineStarts(all);
        // The view ends where the first line below it starts, or with the text when no line is
        // left below.
        const std::size_t end = top + rows < starts.size() ? starts[top + rows] : all.size();
        std::u32string view = all.substr(starts[top], end - starts[top]);
        if (end < all.size() && view.ends_with(U'\n')) view.pop_back();  // It would draw an empty line.
        EXPECT_EQ(TextOf("Note/Text"), EncodeUtf8(view));
        EXPECT_TRUE(label.Object().WorldBounds().Contains(Get("Note/Caret").Position()));
    };
    const auto press = [this](Key key, std::size_t times = 1) {
        for (std::size_t i = 0; i < times; ++i) Input::Current().PressKey(key);
        Frames();
    };

    Tap("Note");
    driver->Type(
        "Those tiles look great but sometimes dragging pairs becomes frustrating whenever boards approach "
        "fullness; additionally, undoing accidental placements would definitely help everybody.");
    // The text must overflow the field, or the views below would have nothing to scroll. With the
    // caret at the end, the last rows are shown, so the top line is the number of lines less the
    // rows.
    const std::size_t lines = startsNow().size();
    ASSERT_GT(lines, rows);
    expectView("typed past the bottom", lines - rows);
    press(Key::Home);
    expectView("at the start", 0);
    // From the start of the text, this many steps put the caret on the first character of the line
    // just below the view, which then moves down by one.
    press(Key::Right, startsNow()[rows]);
    expectView("on the first line below", 1);
    // One step back lands on the line above, which is still in sight, so the view must stay and
    // not return to the top.
    press(Key::Left);
    expectView("back on a line in sight", 1);

    press(Key::End);
    while (startsNow().size() > rows) press(Key::Backspace);
    expectView("deleted back until it fits", 0);
    press(Key::Enter, 2);
    expectView("on an empty last line", 2);
    press(Key::Home);
    // The line below the view starts right after a line feed, so one step less leaves the caret in
    // front of it, on the last line in sight. Nothing has to scroll.
    press(Key::Right, startsNow()[rows] - 1);
    expectView("before a line feed below the view", 0);
}

TEST_F(UiTest, TextHasAQuadForEachVisibleCharacterInsideItsRectangle) {
    Text& words = *Get("Words").GetComponent<Text>();
    const Mesh& mesh = words.GetMesh();
    EXPECT_EQ(mesh.vertices.size(), 4U * std::ranges::count_if(DecodeUtf8(words.GetText()), IsVisibleCharacter));
    // Quads may reach a little beyond the rectangle, so 4 units are allowed on each side.
    const Rect withMargin{words.Object().LocalRect().min - 4.f, words.Object().LocalRect().max + 4.f};
    for (const Vertex& vertex : mesh.vertices) ASSERT_TRUE(withMargin.Contains(vertex.position));

    // A font that lacked them would draw the same box for all three.
    words.SetText("？你好");
    const auto& glyphs = words.GetMesh().glyphs;
    EXPECT_TRUE(glyphs[0]->pixels != glyphs[1]->pixels && glyphs[1]->pixels != glyphs[2]->pixels);
}

TEST_F(UiTest, LinesBreakBetweenWordsAndInsideOneThatIsTooLong) {
    // The box holds four m and one unit to spare, so five never fit on a line.
    const Rect box{{0, 0}, {TextWidth(U"mmmm", {.fontSize = 40}) + 1, 1000}};
    const auto pens = LayOutText(U"mm mmm mmmmmm\nm", {.fontSize = 40, .align = {0, 1}}, box).pens;
    std::vector<std::size_t> lineStarts;
    for (std::size_t i = 0; i < pens.size(); ++i)
        if (pens[i].x == 0) lineStarts.push_back(i);
    // The first two words would need five m, so the second starts a line at 3, and the long word
    // another at 7. That word breaks after its fourth letter, at 11, and the line feed at 13 sends
    // the last letter to a line of its own.
    EXPECT_THAT(lineStarts, ElementsAre(0, 3, 7, 11, 14));
}

TEST_F(UiTest, ThePictureFollowsOrderAlphaAndClipAndIsOnlyRedrawnAfterAChange) {
    // The blue child is centred on the right edge of the red square, so its left half lies over
    // the red and its right half is clipped away.
    Spawn(R"({"size": 200, "components": {"Clip": {}, "Image": {"color": "#FF0000"}}, "children": [
        {"position": [100, 0], "size": 200, "components": {"CanvasGroup": {"alpha": 0.5}, "Image": {"color": "#0000FF"}}}]})");
    const Bitmap picture = Camera().Capture();
    EXPECT_EQ(picture.At(245, 480), 0xFFFF0000);
    // Half blue over red leaves about 0x80 in both channels: blue is the lowest byte and red the
    // third.
    EXPECT_NEAR(picture.At(295, 480) & 0xFF, 0x80, 2);
    EXPECT_NEAR(picture.At(295, 480) >> 16 & 0xFF, 0x80, 2);
    EXPECT_EQ(picture.At(345, 470), 0xFFFFF4DF);  // The cream panel, beyond the clip.

    Screen::TakeInvalidation();
    // This leaves the picture as it was, so no redraw may be asked for, even after a second of
    // frames.
    Get("Tile").SetLocalScale(1);
    Wait(1);
    EXPECT_FALSE(Screen::TakeInvalidation());
    // A new text asks for a redraw at once, with no frame in between.
    Get("Words").GetComponent<Text>()->SetText("new");
    EXPECT_TRUE(Screen::TakeInvalidation());
}

TEST_F(UiTest, EveryPictureSoundAndTemplateOfTheGameLoads) {
    // A pixel above 0xFFFFFF has something in its top byte, the alpha, so a picture that comes out
    // wholly transparent fails.
    for (const auto& path : Resources::List<Sprite>("Images"))
        EXPECT_THAT(Resources::Load<Sprite>(path)->Rasterise(32).pixels, testing::Contains(testing::Gt(0xFFFFFFU)))
            << path;
    for (const char* folder : {"Prefabs/UI", "Prefabs/Effects", "Scenes"})
        for (const auto& path : Resources::List<Template>(folder))
            EXPECT_NO_THROW(Resources::Load<Template>(path)) << path;

    const auto sounds = Resources::List<AudioClip>("Sound");
    // A fixed count notices a sound that is missing from the list, which the loop alone would pass
    // over. It has to change along with the folder.
    EXPECT_EQ(sounds.size(), 10U);
    for (const auto& path : sounds)
        EXPECT_GT(Resources::Load<AudioClip>(path)->Seconds(), path == "Sound/BGM" ? 20 : 0.1) << path;
}

}  // namespace
}  // namespace tessaline
