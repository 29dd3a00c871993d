/*
 * Checks the geometry of rounded boxes on its own, then how falling and colliding bodies move by
 * it. Expected values are worked out by hand from sizes and speeds.
 */
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/RoundedBox.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace tessaline {
namespace {

// The direction points from the first box to the second, and a negative distance is the depth of
// an overlap. In the fourth case the corner (10, 10) and the capsule's end (13, 14) are (3, 4)
// apart: length 5 less radius 4 leaves 1, along (0.6, 0.8).
TEST(RoundedBoxes, AreAsFarApartAsTheirNearestPoints) {
    const float diagonal = std::sqrt(0.5f);
    const RoundedBox box{.halfSize = {10, 10}}, capsule{.halfSize = {0, 10}, .radius = 5};
    const struct {
        RoundedBox a, b;
        Vec2 direction;
        float distance;
    } cases[] = {{box, {.center = {25, 3}, .halfSize = {10, 10}}, {1, 0}, 5},
                 {box, {.center = {2, -17}, .halfSize = {10, 10}}, {0, -1}, -3},
                 {box, {{30, 0}, {diagonal, diagonal}, {10, 10}}, {1, 0}, 20 - 20 * diagonal},
                 {box, {.center = {13, 24}, .halfSize = {0, 10}, .radius = 4}, {0.6, 0.8}, 1},
                 {capsule, {.center = {8, 4}, .halfSize = {0, 10}, .radius = 5}, {1, 0}, -2},
                 {capsule, {.center = {-2, 0}, .halfSize = {10, 0}, .radius = 5}, {-1, 0}, -18}};
    for (const auto& [a, b, direction, distance] : cases) {
        EXPECT_THAT(Vec3(Separate(a, b).direction, Separate(a, b).distance), Near({direction, distance}));
        EXPECT_THAT(Vec3(Separate(b, a).direction, Separate(b, a).distance), Near({-direction, distance}));
    }
}

class Bodies : public AppTest {
protected:
    Bodies() { Launch("Blank"); }
};

TEST_F(Bodies, ABodyBouncesAndComesToRestOnTheGround) {
    // Turned and doubled, the box is 800 wide and 100 high, with its top at 50. The capsule's half
    // height of 50 puts its resting place at 100.
    Spawn(R"({"rotation": 90, "scale": 2, "components": {"BoxCollider2D": {"size": [50, 400]}}})");
    SceneObject& body = Spawn(R"({"position": [300, 500], "components": {
        "CapsuleCollider2D": {"size": [40, 100]}, "Rigidbody2D": {"bounciness": 0.5}}})");
    const auto rising = [&] { return body.GetComponent<Rigidbody2D>()->velocity.y > 0; };
    ASSERT_TRUE(WaitUntil(rising));
    ASSERT_TRUE(WaitUntil(std::not_fn(rising)));
    // Half the speed reaches a quarter of the height: 400 / 4 above the resting place, with some
    // room for the size of a step.
    EXPECT_NEAR(body.Position().y, 100 + 400 / 4, 15);
    Wait(3);
    EXPECT_THAT(body.Position(), Near({300, 100, 0}));
}

TEST_F(Bodies, TwoBodiesShareTheBlow) {
    const char* json = R"({"components": {"BoxCollider2D": {"size": 50}, "Rigidbody2D": {"gravity": 0}}})";
    const auto a = Spawn(json).GetComponent<Rigidbody2D>(), b = Spawn(json).GetComponent<Rigidbody2D>();
    // Leaves a gap of 150 between the edges, which is closed after 0.375 of the second waited
    // below.
    b->MoveBy({200, 0});
    a->velocity = {400, 0};
    Wait(1);
    EXPECT_EQ(a->velocity, Vec2(200, 0));
    EXPECT_EQ(b->velocity, Vec2(200, 0));
}

}  // namespace
}  // namespace tessaline
