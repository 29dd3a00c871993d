/*
 * Checks the meshes and hit areas of images with holes and of rich text. The hole tests compare
 * covered areas and ask which object lies under a point, both before and after the hole or its
 * target changes. The rich text tests read characters from the mesh, four vertices each, and tap
 * them to learn which link opens. The fixture replaces the device's openUrl, so opened addresses
 * are collected in a list instead.
 */
#include <glm/ext/scalar_constants.hpp>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "framework/widgets/HollowOutMask.h"
#include "framework/widgets/ImageWithHole.h"
#include "framework/widgets/VrlRichText.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

using testing::ElementsAre;

/// What the triangles cover, overlaps counting twice.
float AreaOf(const Mesh& mesh) {
    // Half the cross product of two edges is a triangle's area, and the absolute value makes
    // winding irrelevant. Because overlaps add up, a mesh with doubled triangles fails an exact
    // comparison even if it looks right.
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices.at(mesh.indices[i + k]).position; };
        const Vec2 a = corner(1) - corner(0), b = corner(2) - corner(0);
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

class HoleMaskTest : public AppTest {
protected:
    HoleMaskTest() { Launch("Blank"); }

    // Takes canvas units, not pixels. Something must lie under the point, since the hit is
    // dereferenced.
    static std::string HitAt(Vec2 point) { return HitTest(Screen::ToPixels(point))->name; }
};

TEST_F(HoleMaskTest, AnImageLeavesOutItsWindowButCatchesThePointerThere) {
    auto& image = *Spawn(R"({"name": "Frame", "size": 400,
                             "components": {"ImageWithHole": {"Center": [30, 10], "sprite": "Images/UI/round"}}})")
                       .GetComponent<ImageWithHole>();
    Mesh mesh = image.GetMesh();
    // The window is 100 × 200 around (30, 10), so its lower left corner is at (30 - 50, 10 - 100)
    // = (-20, -90).
    EXPECT_EQ(AreaOf(mesh), 400 * 400 - 100 * 200);
    EXPECT_EQ(mesh.vertices[2].position, Vec2(-20, -90));
    EXPECT_EQ(mesh.vertices[2].uv, Vec2(24 / 64.f));
    EXPECT_EQ(HitAt({30, 10}), "Frame");

    image.Radius = 80;
    image.RoundRect(mesh);
    EXPECT_EQ(mesh.vertices.size(), 32) << "no triangles were asked for";
    image.TriangleNum = 32;
    image.RoundRect(mesh);
    // A rounded corner of radius r fills r² - πr²/4 of the window, so four fill (4 - π)r². The
    // radius of 80 is held to 50, half the window's shorter side, which gives about 2146. The
    // tolerance allows for arcs made of straight edges.
    EXPECT_NEAR(AreaOf(mesh) - AreaOf(image.GetMesh()), (4 - glm::pi<float>()) * 50 * 50, 5);

    // The vertical pair, 600 and 200, exceeds the height of 100 and shrinks in proportion to 75
    // and 25. The horizontal pair comes out halved, 20 and 10.
    EXPECT_EQ(image.GetAdjustedBorders({40, 600, 20, 200}, {{0, 0}, {200, 100}}), Vec4(20, 75, 10, 25));
}

TEST_F(HoleMaskTest, AHollowFollowsItsTargetAndLetsThePointerThrough) {
    SceneObject& target = Spawn(R"({"name": "Target", "size": 50, "scale": 2, "components": {"Image": {}}})");
    auto& mask = *Spawn(R"({"name": "Mask", "size": 800, "position": [100, 0], "components": {"HollowOutMask": {}}})")
                      .GetComponent<HollowOutMask>();
    EXPECT_EQ(HitAt({0, 0}), "Mask");

    mask.SetTarget(target);
    // The target's size of 50 counts with its scale of 2, so the hole is 100 × 100.
    EXPECT_EQ(AreaOf(mask.GetMesh()), 800 * 800 - 100 * 100);
    Move(target, {200, 100, 0}, 0.1f);
    Wait(0.2);
    // Mesh positions are relative to the mask, which sits at x = 100. The target at (200, 100) is
    // therefore at (100, 100), and the hole's upper left corner at (50, 150).
    EXPECT_EQ(mask.GetMesh().vertices[4].position, Vec2(50, 150));
    EXPECT_EQ(HitAt({200, 100}), "Target");
    EXPECT_EQ(HitAt({0, 0}), "Mask");

    target.Destroy();
    Frames();
    // With its target gone the mask closes the hole and catches the pointer everywhere again, and
    // it must then stop asking for redraws.
    EXPECT_EQ(AreaOf(mask.GetMesh()), 800 * 800);
    // This call only discards the invalidation pending from the change, so that the next one
    // reports just the three idle frames.
    Screen::TakeInvalidation();
    Frames(3);
    EXPECT_FALSE(Screen::TakeInvalidation());
}

TEST_F(HoleMaskTest, TheHoleLetsPressesThroughTheMaskAloneAndNotPastWhatLiesOnIt) {
    // Beneath the mask a button that fills the hole; on the mask, inside the hole, a button and a label.
    SceneObject& beneath = Spawn(R"({"name": "Beneath", "size": 200, "components": {"Image": {}, "Button": {}}})");
    Spawn(R"({"name": "Mask", "size": 800, "components": {"HollowOutMask": {}},
              "children": [{"name": "OnMask", "position": [-50, 50], "size": 60,
                            "components": {"Image": {}, "Button": {}}},
                           {"name": "Label", "position": [50, -50], "size": 60,
                            "components": {"Text": {"text": "x", "raycastTarget": false}}}]})")
        .GetComponent<HollowOutMask>()
        ->SetTarget(beneath);
    using Clicks = std::map<std::string, int>;
    Clicks clicks;
    for (const char* name : {"Beneath", "OnMask"})
        Get(name).GetComponent<Button>()->onClick.Add([&clicks, name] { ++clicks[name]; });
    Frames();

    const std::tuple<Vec2, const char*, const char*> presses[] = {
        {{-50, 50}, "OnMask", "a child of the mask, inside the hole"},
        {{50, -50}, "Beneath", "a child that does not take the pointer"},
        {{0, 0}, "Beneath", "the bare hole"},
        {{300, 300}, "Mask", "the mask outside the hole"},
    };
    for (const auto& [point, expected, what] : presses) {
        EXPECT_EQ(HitAt(point), expected) << what;
        clicks.clear();
        Tap(Screen::ToPixels(point));
        // The whole map is compared, so a click that also reached a second button would fail. The
        // mask has no button and expects an empty map.
        const Clicks heard = std::string_view(expected) == "Mask" ? Clicks{} : Clicks{{expected, 1}};
        EXPECT_EQ(clicks, heard) << what;
    }
}

class RichTextTest : public AppTest {
protected:
    RichTextTest() {
        // Must be set ahead of any tap, as TapEach reads its results from this list.
        device.openUrl = [this](const std::string& url) { opened.push_back(url); };
        Launch("Blank");
        text = Spawn(R"({"size": [900, 400], "components": {"VrlRichText": {"align": [0, 1]}}})")
                   .GetComponent<VrlRichText>();
    }

    /// Taps every character that is drawn, and gives the last letter of what each opens, or a dot.
    std::string TapEach() {
        std::string result;
        // A copy, so the positions stay put while the taps run.
        const std::vector<Vertex> vertices = text->GetMesh().vertices;
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            opened.clear();
            // Vertices i and i + 2 are opposite corners of a character, so their mean is its
            // centre.
            Tap(Screen::ToPixels((vertices[i].position + vertices[i + 2].position) / 2.f));
            result += opened.empty() ? '.' : opened[0].back();
        }
        return result;
    }

    Handle<VrlRichText> text;
    std::vector<std::string> opened;
};

TEST_F(RichTextTest, ALinkCoversExactlyItsOwnCharacters) {
    // Spaces are not drawn and get no dot: "no link" gives six. An address with a space makes no
    // link, so the tags themselves are drawn, 15 characters in all. A link without characters
    // leaves only the "b".
    const std::pair<const char*, const char*> cases[] = {
        {"no link", "......"},
        {"go <a href=x:A>t o o</a> far", "..AAA..."},
        {"<color=#FF0000>红色</color> <a href=x:A>ab</a><a href=x:B>c</a>d", "..AAB."},
        {"<a href=x:A>see <color=#0000FF>it</color></a>s", "...AA."},
        {"<a href=x:A>long\nW</a>ide", "AAAAA..."},
        {"<a href=x A>b</a>", "..............."},
        {"<a href=x:A></a>b", "."},
    };
    for (const auto& [words, expected] : cases) {
        text->SetText(words);
        EXPECT_EQ(TapEach(), expected) << words;
    }
}

TEST_F(RichTextTest, OnlyLinksKnownByTheFirstFrameGetAMarkerForEachLine) {
    text->SetText("Some words to begin with, and <a href=x:A>then a link that wraps</a>.");
    text->GetMesh();
    Frames();
    // The link wraps onto a second line, hence two markers. The link set after this frame still
    // opens when tapped but gets no marker.
    ASSERT_EQ(text->Object().ChildCount(), 2);
    EXPECT_EQ(Get("GOBoundBox[x:A]").WorldBounds(), text->Links()[0].BoxList[1]);

    text->SetText("<a href=x:B>b</a>");
    EXPECT_EQ(TapEach(), "B");
    EXPECT_FALSE(Shown("GOBoundBox[x:B]"));
}

TEST_F(RichTextTest, ColourTagsNestAndCountOnlyInATextThatAsksForThem) {
    const std::string words = "a<color=#FF0000>b<color=#00FF00>c</color>d</color>e";
    text->SetText(words);
    text->SetAlpha(0.5f);
    std::vector<Color> colors;
    for (std::size_t i = 0; i < text->GetMesh().vertices.size(); i += 4)
        colors.push_back(text->GetMesh().vertices[i].color);
    const Color plain{1, 1, 1, 0.5f}, red{1, 0, 0, 0.5f}, green{0, 1, 0, 0.5f};
    // Closing the inner tag returns to red, not to the plain colour. The alpha of 0.5 applies to
    // tagged characters as well.
    EXPECT_THAT(colors, ElementsAre(plain, red, green, red, plain));

    text->SetText("</color><color=#FF0000>");
    // A closing tag without an opening one, and an opening one never closed, are drawn as ordinary
    // characters, so there is a glyph for each.
    EXPECT_EQ(text->GetMesh().glyphs.size(), text->GetText().size());

    auto& typed = *Spawn(R"({"components": {"Text": {}}})").GetComponent<Text>();
    typed.SetText(words);
    // A plain Text spawned without further fields draws the tags too.
    EXPECT_EQ(typed.GetMesh().glyphs.size(), words.size());
}

}  // namespace
}  // namespace tessaline
