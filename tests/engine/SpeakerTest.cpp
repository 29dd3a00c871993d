#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speaker.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

/// The real speaker on one of SDL's drivers, on virtual time.
class SpeakerTest : public AppTest {
protected:
    SpeakerTest() { Launch("Blank"); }
    ~SpeakerTest() override {
        speaker.reset();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    void Open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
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
    Open("dummy");  // It plays to nowhere.
    AudioSource& music = Source("BGM");
    music.loop = true;
    Run(1);
    ASSERT_TRUE(speaker->IsMixing()) << "SDL's dummy sound device did not open";
    EXPECT_EQ(speaker->SecondsUntilDue(), kNeverDue);  // The music plays on with no frame.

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
    EXPECT_EQ(speaker->SecondsUntilDue(), kNeverDue);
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

TEST_F(SpeakerTest, WithNoDeviceTheSoundIsShutDownInTheFirstRestThatHasTimeForIt) {
    // SDL's driver that writes to a file, told to write where no file can be made.
    setenv("SDL_DISKAUDIOFILE", (dataFolder.Path() / "none" / "sound.raw").c_str(), 1);
    Open("disk");
    Source("land");
    Run(1);
    EXPECT_FALSE(speaker->IsMixing());
    EXPECT_TRUE(speaker->HoldsSound()) << "a frame waited for the sound to shut down";
    EXPECT_EQ(speaker->SecondsUntilDue(), kNeverDue) << "nothing wakes the loop for it";
    speaker->BeforeSleep(0.1);
    EXPECT_TRUE(speaker->HoldsSound()) << "a rest too short for it";
    speaker->BeforeSleep(kNeverDue);
    EXPECT_FALSE(speaker->HoldsSound());

    Source("land");
    Run(1);
    EXPECT_FALSE(speaker->HoldsSound()) << "a sound brought it back";
}

}  // namespace
}  // namespace tessaline
