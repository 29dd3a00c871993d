#include "game/contacts/CapsuleCollision2D.h"
#include "game/contacts/PhysicalCollision.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

using testing::ElementsAre;

/// What falls from above passes a gate and lands on a floor.
class ContactRelays : public AppTest {
protected:
    ContactRelays() {
        Launch("Blank");
        Spawn(
            R"({"name": "Gate", "position": [0, 300], "components": {"BoxCollider2D": {"size": [400, 40], "isTrigger": true}}})");
        Spawn(R"({"name": "Floor", "components": {"BoxCollider2D": {"size": [400, 100]}, "PhysicalCollision": {}}})");
        Spawn(R"({"name": "Post", "components": {"BoxCollider2D": {"size": 40}}})");
    }

    template <class Relay>
    Relay& Drop(const std::string& components) {
        SceneObject& object =
            Spawn(R"({"name": "Body", "position": [0, 500], "components": {"Rigidbody2D": {}, )" + components + "}}");
        Relay& relay = *object.GetComponent<Relay>();
        relay.SetTransform(Note("second"));
        relay.SetData(Note("first"));
        return relay;
    }

    ContactRelay::Action Note(std::string who) {
        return [this, who](SceneObject& other) { heard.push_back(who + " " + other.name); };
    }

    std::vector<std::string> heard;
};

TEST_F(ContactRelays, ABoxCallsThreeForATriggerAndFourForACollision) {
    auto& relay = Drop<PhysicalCollision>(R"("BoxCollider2D": {"size": 50}, "PhysicalCollision": {})");
    relay.SetData(7, [&](int id, SceneObject& other) { Note(std::to_string(id))(other); });
    relay.SetDataGetSelf([&](Handle<Rigidbody2D> own, SceneObject& other) { Note(own->Object().name)(other); });
    Wait(3);
    EXPECT_THAT(heard, ElementsAre("first Gate", "second Gate", "7 Gate", "first Floor", "second Floor", "7 Floor",
                                   "Body Floor"));
    EXPECT_TRUE(relay.collider2D);
}

TEST_F(ContactRelays, BothSidesHearAndEitherMayDestroyTheOther) {
    const auto relay =
        HandleTo(&Drop<CapsuleCollision2D>(R"("CapsuleCollider2D": {"size": [30, 80]}, "CapsuleCollision2D": {})"));
    const auto floor = Get("Floor").GetComponent<PhysicalCollision>();
    floor->SetData(Note("floor"));
    Wait(3);
    EXPECT_THAT(heard, ElementsAre("first Gate", "second Gate", "floor Body", "first Floor", "second Floor"));

    heard.clear();
    relay->rigidbody2D->velocity = {0, 400};
    floor->SetTransform([](SceneObject& other) { other.Destroy(); });
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("floor Body"));
    EXPECT_FALSE(relay);
}

}  // namespace
}  // namespace tessaline
