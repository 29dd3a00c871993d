/*
 * Checks how MatchFeiJi sends rockets to a piece by letting set times pass and then measuring
 * position, scale and lifetime. The fixture builds target and launcher from JSON in a blank scene.
 * Fire returns the last child under the launcher's rockets object, so it must be read straight
 * after the call that added it.
 */
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "game/board/Item.h"
#include "game/effects/MatchFeiJi.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace tessaline {
namespace {

class Rockets : public AppTest {
protected:
    Rockets() {
        Launch("Blank");
        Spawn(R"({"components": {"AudioManager": {}}})");
        piece = Spawn(R"({"position": [500, 100], "components": {"Item": {}}})").GetComponent<Item>();
        // The particle system has to stay the ship's first child, because a fired rocket is
        // searched for it at Child(0). With playOnEnable off, a playing system proves that the
        // arrival started the burst.
        launcher = Spawn(R"({"position": [100, 100],
            "components": {"MatchFeiJi": {"ps": "Ship", "shadow": "Shadow", "rockets": "Rockets"}},
            "children": [{"name": "Rockets"}, {"name": "Shadow", "components": {"ParticleSystem": {}}},
              {"name": "Ship", "active": false, "position": [0, -40], "scale": 2, "components": {"Image": {}}, "children": [
                {"components": {"ParticleSystem": {"burst": 1, "playOnEnable": false}}}, {"components": {"Image": {}}}]}]})")
                       .GetComponent<MatchFeiJi>();
    }

    Handle<SceneObject> Fire(float dur, float upTime, bool hasFlyTime) {
        launcher->FlyTo(*piece, dur, upTime, hasFlyTime);
        return launcher->rockets->Children().back();
    }

    // Reads one fixed audio source, the one at index 4; a source that has no clip yet gives an
    // empty path.
    static std::string Sound() {
        const auto& clip = AudioManager::Instance->allAudioSource[4]->clip;
        return clip ? clip->Path() : "";
    }

    Handle<Item> piece;
    Handle<MatchFeiJi> launcher;
};

TEST_F(Rockets, ARocketLaunchesSwellsAndBurstsWhereThePieceWas) {
    const auto rocket = Fire(1.2f, 0.5f, true);
    // The target is gone before the launch, so the flight has to rely on the position it had when
    // FlyTo was called.
    piece->Object().Destroy();
    Wait(0.4);
    EXPECT_FALSE(rocket->IsActive());
    Wait(0.1);
    EXPECT_TRUE(rocket->IsActive());
    EXPECT_THAT(rocket->Position(), Near({100, 100, 0}));
    EXPECT_NEAR(rocket->Rotation(), -135, 0.01);
    EXPECT_EQ(Sound(), "Sound/火箭飞行");
    // This is 1.1 s after the call: 0.5 s of waiting plus half of the 1.2 s flight. Arrival
    // follows at 1.7 s.
    Wait(0.6);
    EXPECT_NEAR(rocket->LocalScale().x, 3, 0.01);
    Wait(0.6);
    EXPECT_NEAR(rocket->LocalScale().x, 1.6, 0.01);
    EXPECT_THAT(rocket->Position(), Near({500, 100, 0}));
    EXPECT_EQ(Sound(), "Sound/火箭爆炸");
    EXPECT_TRUE(rocket->Child(0).GetComponent<ParticleSystem>()->IsPlaying());
    for (const auto& image : rocket->GetComponentsInChildren<Image>())
        EXPECT_EQ(image->GetColor(), kWhite.WithAlpha(0));
    Wait(0.25);
    EXPECT_TRUE(rocket);
    Wait(0.05);
    EXPECT_FALSE(rocket);
}

TEST_F(Rockets, WithoutAFlyTimeItSwervesAtOnceAndThenFliesOn) {
    const auto rocket = Fire(0.5f, 0.4f, false);
    Wait(0.2);
    EXPECT_GT(rocket->Position().x, 105);
    // At 0.8 s the swerve has reached (150, 110), and the leg from there to the piece takes the
    // 0.5 s given as dur.
    Wait(0.6);
    EXPECT_THAT(rocket->Position(), Near({150, 110, 0}));
    Wait(0.5);
    EXPECT_THAT(rocket->Position(), Near({500, 100, 0}));
    EXPECT_EQ(rocket->LocalScale().x, 2);
}

TEST_F(Rockets, RocketsThatOutliveTheirLauncherAreNotLeftBehind) {
    // Under a parent of their own the rockets are not destroyed along with the launcher, so they
    // have to remove themselves.
    launcher->rockets = Spawn("{}");
    const auto flying = Fire(1, 0, true), waiting = Fire(1, 0.5f, true), swerving = Fire(1, 0, false);
    Wait(0.2);
    launcher->Object().Destroy();
    Wait(2);
    EXPECT_FALSE(flying || waiting || swerving);
}

TEST_F(Rockets, FlyingUpLiftsTheRocketOnThePad) {
    launcher->FlyUp({0, 300, 0});
    Wait(0.8);
    EXPECT_THAT(Get("Ship").Position(), Near({-28, 380, 0}));
    EXPECT_EQ(Get("Ship").LocalScale().x, 3);
    EXPECT_EQ(Get("Shadow").LocalScale().x, 30);
}

}  // namespace
}  // namespace tessaline
