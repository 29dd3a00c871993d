#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioObjectPool.h"

namespace tessaline {

/// Numbered channels that play the clips under "Sound/" by name. Channel 0 is the music. A channel number that does
/// not exist throws std::out_of_range; a clip that does not exist plays nothing.
class AudioManager : public Component {
public:
    static inline Handle<AudioManager> Instance;

    void Describe(Fields& fields) override;

    /// From the start, at SoundVolume, in place of whatever the channel was playing.
    void PlayAudioByResources(const std::string& audioName, bool isLoop, int index);
    void StopAudioByResources(int index);
    void PauseAudio(int index) { Channel(index)->Pause(); }
    void ResumeAudio(int index) { Channel(index)->Resume(); }
    void StopAudio(int index) { Channel(index)->Stop(); }
    /// Turns a channel down, from full in five seconds, and then stops it. Start it on the manager.
    Routine AudioFadedOut(int index);

    /// From the start, looping, at BgMusicVolume.
    void PlayBGM() { PlayBGMByResources("BGM"); }
    void PlayBGMByResources(const std::string& audioName);
    void StopBGM();

    /// These two leave the music and SoundVolume alone.
    void CloseAllAudio();
    void OpenAllAudio();

    /// Silence for an ad, until PlayAllMusic.
    void StopAllMusic();
    /// Applies the player's saved volumes, and starts the music if it is on.
    void PlayAllMusic();

    /// While muted, nothing starts.
    bool IsMute() const { return isMute; }
    void SetIsMute(bool mute);
    /// The master volume, from 0 to 1.
    float VolumeScale() const { return volumeScale; }
    void SetVolumeScale(float scale);

    bool isOut = false;
    bool isIn = false;
    float BgMusicVolume = 1;
    float SoundVolume = 1;
    Handle<AudioSource> bgAudioSource;
    std::optional<AudioObjectPool> audioObjectPool;
    /// By channel number.
    std::vector<Handle<AudioSource>> allAudioSource;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static constexpr int initAudioPrefabcount = 5;

    Handle<AudioSource> Channel(int index) const;
    void Play(const Handle<AudioSource>& channel, const std::string& audioName, float volume, bool loop) const;
    static void InitAudioSource(const Handle<AudioSource>& audioSource);
    void Destroy() { StopRoutines(); }

    float tempVolume = 0;
    bool isMute = false;
    float volumeScale = 1;
};

/// What every button of the game's screens plays first.
void PlayClickSound();

}  // namespace tessaline
