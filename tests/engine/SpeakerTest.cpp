#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speaker.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

/// The real speaker on SDL's device that plays to nowhere, on virtual time.
class SpeakerTest : public AppTest {
protected:
    SpeakerTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Launch("Blank");
        speaker.emplace();
    }

    /// Frames, as the window runs them: each followed by the speaker's update.
    void Run(double seconds) {
        for (int frames = static_cast<int>(std::ceil(seconds * 60 - 1e-6)); frames > 0; --frames) {
            Frames();
            speaker->Update();
        }
    }

    AudioSource& Source(std::string_view clip) {
        return *Spawn(fmt::format(R"({{"components": {{"AudioSource": {{"clip": "Sound/{}"}}}}}})", clip))
                    .GetComponent<AudioSource>();
    }

    std::optional<Speaker> speaker;
};

TEST_F(SpeakerTest, InSilenceTheDevicePausesThenClosesAndItGoesOnForTheNextSoundThatIsHeard) {
    ASSERT_TRUE(speaker->IsMixing()) << "SDL's dummy sound device did not open";
    AudioSource& music = Source("BGM");
    music.loop = true;
    Run(1);
    EXPECT_TRUE(speaker->IsMixing());
    EXPECT_EQ(speaker->SecondsUntilDue(), Rest::kNever);  // The music plays on with no frame.

    music.volume = 0;
    Run(0.1);
    EXPECT_TRUE(speaker->IsMixing());
    EXPECT_NEAR(speaker->SecondsUntilDue(), 0.25 - 0.1 + 1.0 / 60, 1e-3);
    Run(0.2);
    EXPECT_FALSE(speaker->IsMixing());
    EXPECT_NEAR(speaker->SecondsUntilDue(), 10 - 0.3 + 1.0 / 60, 1e-3);

    // A sound goes on at once, from its first sample, and the device pauses again once it is over.
    AudioSource& land = Source("land");
    Run(1.0 / 60);
    EXPECT_TRUE(speaker->IsMixing());
    Run(land.clip->Seconds() + 0.05);
    EXPECT_FALSE(land.IsPlaying());
    EXPECT_TRUE(speaker->IsMixing());
    Run(0.3);
    EXPECT_FALSE(speaker->IsMixing());

    // Closed, it stays so for what nobody hears, and opens for what somebody does.
    Run(10);
    EXPECT_FALSE(speaker->IsMixing());
    EXPECT_EQ(speaker->SecondsUntilDue(), Rest::kNever);
    land.volume = 0;
    land.Play();
    Run(0.1);
    EXPECT_FALSE(speaker->IsMixing());
    music.volume = 1;
    Run(1.0 / 60);
    EXPECT_TRUE(speaker->IsMixing());
    Run(1);
    EXPECT_TRUE(speaker->IsMixing());
}

}  // namespace
}  // namespace tessaline
