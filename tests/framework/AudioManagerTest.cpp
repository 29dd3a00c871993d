/*
 * Tests the game's audio channels, by their state alone and with a real speaker on a silent
 * driver. Playing, pausing, muting, fading and pooling go through Audio(), and the checks read the
 * channel's clip, volume and play count. The tests with the speaker need LaunchAloud before Run,
 * since Run updates the speaker after each frame.
 */
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/audio/Speaker.h"
#include "support/GameTest.h"

namespace tessaline {
namespace {

using AudioChannels = GameTest;

/// The game with the real speaker, on SDL's sound driver that plays to nowhere.
class AudioChannelsAloud : public AudioChannels {
protected:
    // Set before a speaker exists, because SDL reads the variable when it starts its audio.
    AudioChannelsAloud() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~AudioChannelsAloud() override {
        // The speaker goes first, while the driver is still set and the game of the base class
        // still stands.
        speaker.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    /// Starts over with `player` in the save file, and with a speaker from after the first frame, as in the window.
    void LaunchAloud(const PlayerData& player) {
        // No speaker may live on from one launch into the next.
        speaker.reset();
        LaunchAs(player);
        speaker.emplace();
    }

    /// Frames, each followed by the speaker's update, as the window runs them.
    void Run(double seconds) {
        // The small subtraction keeps a rounding error from adding a frame: 1.0 / 60 must give one
        // frame, not two.
        for (int frames = static_cast<int>(std::ceil(seconds * 60 - 1e-6)); frames > 0; --frames) {
            Frames();
            speaker->Update();
        }
    }

    std::optional<Speaker> speaker;
};

TEST_F(AudioChannels, ASoundPlaysOnItsChannelAndAMissingClipChangesNothing) {
    Audio().SoundVolume = 0.4f;
    Audio().PlayAudioByResources("land", true, 3);
    Audio().PlayAudioByResources("no such clip", false, 3);
    EXPECT_TRUE(Channel(3).IsPlaying() && Channel(3).loop);
    EXPECT_EQ(Channel(3).clip->Path(), "Sound/land");
    // The call with the missing clip asked for no loop, and left loop, clip and volume as they
    // were.
    EXPECT_EQ(Channel(3).volume, 0.4f);

    Audio().PauseAudio(3);
    Audio().StopAudioByResources(3);  // Stops only what is playing.
    Audio().ResumeAudio(3);
    // The stop found the channel paused and left it alone, so it could be resumed.
    EXPECT_TRUE(Channel(3).IsPlaying());
    Audio().StopAudioByResources(3);
    EXPECT_FALSE(Channel(3).IsPlaying());
}

TEST_F(AudioChannels, AClickIsHeardWholeHoweverLongThePressWasHeld) {
    // A press held still lets the loop sleep, and the release that wakes it plays the click.
    Wait(2);
    std::optional<int> tapped;
    for (const double held : {0.0, 0.5, 3.0}) {
        SCOPED_TRACE(held);
        driver->Down(PixelOf(Get("BG/SettingBtn")));
        Wait(held);
        // Counted just before the release, so the one play more must come from the release and not
        // from the press.
        const int plays = Channel(5).Plays();
        driver->Up();
        ASSERT_EQ(Channel(5).Plays(), plays + 1);
        int frames = 0;
        // Counts the frames the click lasts; the limit of 60 ends the loop if the channel never
        // stops.
        for (; Channel(5).IsPlaying() && frames < 60; ++frames) Frames();
        // The first pass, a plain tap, sets the length that the longer presses must match.
        EXPECT_EQ(frames, tapped.value_or(frames));
        EXPECT_NEAR(frames / 60.0, Channel(5).clip->Seconds(), 2.5 / 60);
        tapped = frames;
        // Closes the panel that the click opened, so the button can be pressed again in the next
        // pass.
        Tap("btnClose");
        Wait(1);
    }
}

TEST_F(AudioChannels, ThereAreSixEvenWhileMuted) {
    Audio().SetIsMute(true);
    Audio().PlayAudioByResources("land", false, 5);
    EXPECT_FALSE(Channel(5).IsPlaying());
    // The nearest indices outside 0 to 5.
    for (const int index : {-1, 6}) {
        EXPECT_THROW(Audio().PlayAudioByResources("land", false, index), std::out_of_range);
        EXPECT_THROW(Audio().StopAudio(index), std::out_of_range);
        EXPECT_THROW(Audio().StartRoutine(Audio().AudioFadedOut(index)), std::out_of_range);
    }
}

TEST_F(AudioChannels, UnmutingAlwaysBringsTheVolumeBack) {
    Audio().SetIsMute(false);
    EXPECT_EQ(AudioSource::ListenerVolume(), 1);
    Audio().SetVolumeScale(0.6f);
    Audio().SetIsMute(true);
    // A second mute must not take the muted volume of 0 for the one to bring back.
    Audio().SetIsMute(true);
    Audio().SetVolumeScale(1.5f);
    EXPECT_EQ(Audio().VolumeScale(), 1);
    EXPECT_EQ(AudioSource::ListenerVolume(), 0);
    Audio().SetIsMute(false);
    // The volume from before the mute comes back, not the scale that was set and clamped to 1
    // during it.
    EXPECT_EQ(AudioSource::ListenerVolume(), 0.6f);
}

TEST_F(AudioChannels, TheSavedVolumesHoldAtStartUpAndAcrossAnAd) {
    for (const auto& [music, sound] : {std::pair{0.7f, 0.f}, {0.f, 0.3f}}) {
        LaunchAs({.musicVolum = music, .soundVolum = sound});
        EXPECT_EQ(Channel(0).volume, music);

        Audio().StopAllMusic();
        PlayClickSound();
        EXPECT_FALSE(Channel(0).IsPlaying());
        // While the music is stopped, clicks play at no volume too, whatever volume is saved.
        EXPECT_EQ(Channel(5).volume, 0);

        Audio().PlayAllMusic();
        PlayClickSound();
        // Music saved at 0 is not started at all, so its channel stays still.
        EXPECT_EQ(Channel(0).IsPlaying() && Channel(0).loop, music > 0);
        EXPECT_EQ(Channel(0).volume, music);
        EXPECT_EQ(Channel(5).volume, sound);
    }
}

TEST_F(AudioChannelsAloud, WithMusicAndSoundOffNoDeviceOpensUntilOneOfThemIsTurnedUp) {
    for (const char* toggle : {"toggleMusic", "toggleSound"}) {
        SCOPED_TRACE(toggle);
        LaunchAloud({.musicVolum = 0, .soundVolum = 0});
        Run(1);
        Tap("SettingBtn");  // Its click plays, at no volume.
        Run(1);
        EXPECT_FALSE(speaker->HoldsSound()) << "through the start";
        // Wait runs the game without the speaker's update, and BeforeSleep then tells the speaker
        // that nothing is due.
        Wait(12);
        speaker->BeforeSleep(kNeverDue);
        Run(0.1);
        EXPECT_FALSE(speaker->HoldsSound()) << "through a rest";

        Tap(toggle);
        // A single frame must be enough for the device to open.
        Run(1.0 / 60);
        EXPECT_TRUE(speaker->IsMixing()) << "nothing is heard";
    }
}

TEST_F(AudioChannels, AFadeFromHalfVolumeTakesTwoAndAHalfSeconds) {
    Channel(0).volume = 0.5f;
    Audio().StartRoutine(Audio().AudioFadedOut(0));
    Wait(2.4);
    EXPECT_TRUE(Channel(0).IsPlaying());
    // The volume falls by 0.2 a second: 0.5 - 2.4 * 0.2 = 0.02.
    EXPECT_NEAR(Channel(0).volume, 0.02, 0.01);
    Wait(0.2);
    EXPECT_FALSE(Channel(0).IsPlaying());
    EXPECT_EQ(Channel(0).volume, 0);
}

TEST_F(AudioChannels, ThePoolHandsOutItsFiveAndDoesNotGrow) {
    AudioObjectPool& pool = *Audio().audioObjectPool;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(&pool.GetInstance(), &Channel(i).Object());
    // The sixth channel is not the pool's to give, so a sixth request throws.
    EXPECT_THROW(pool.GetInstance(), std::out_of_range);
    pool.ReleaseInstance(Channel(2).Object());
    EXPECT_FALSE(Channel(2).IsRunning());
    // The one released is the only one free, so it comes back, switched on again.
    EXPECT_TRUE(pool.GetInstance().IsActive() && Channel(2).IsRunning());
}

}  // namespace
}  // namespace tessaline
