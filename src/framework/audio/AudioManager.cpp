/*
 * Plays clips by name on AudioSource channels held by the manager's child objects. OnEnable builds
 * the channels and must run before the other methods use them. Starting a sound goes through Play,
 * which applies the mute, loads the clip and wakes the channel; stopping goes mostly through
 * Silence.
 */
#include "framework/audio/AudioManager.h"

#include <algorithm>

#include "engine/platform/Time.h"
#include "framework/data/DataMgr.h"

namespace tessaline {
namespace {

constexpr char kPoolObjectName[] = "AudioObjectPool";
constexpr int kClickChannel = 5;
constexpr float kFadePerSecond = 0.2f;

// The zero volume also makes a later AudioFadedOut return at once. Play sets the volume afresh.
void Silence(AudioSource& channel) {
    channel.Stop();
    channel.volume = 0;
}

}  // namespace

void AudioManager::Describe(Fields& fields) {
    fields("isOut", isOut);
    fields("isIn", isIn);
    fields("tempVolume", tempVolume);
    fields("BgMusicVolume", BgMusicVolume);
    fields("SoundVolume", SoundVolume);
}

void AudioManager::OnCreate() {
    Instance = this;
    // Instance and the channels must outlast the scene that made them.
    Object().survivesSceneLoads = true;
}

void AudioManager::OnEnable() {
    SceneObject& original = SceneObject::Create(kPoolObjectName);
    InitAudioSource(original.AddComponent<AudioSource>());
    audioObjectPool.emplace(original, initAudioPrefabcount);
    original.SetParent(Object());

    // Channel numbers are the order of the children, so the first child becomes the music channel.
    for (const auto& child : Object().Children()) allAudioSource.push_back(child->GetComponent<AudioSource>());
    bgAudioSource = Channel(0);
}

void AudioManager::InitAudioSource(const Handle<AudioSource>& audioSource) {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->playOnStart = audioSource->loop = false;
    audioSource->volume = 1;
    audioSource->clip = nullptr;
    audioSource->Object().name = kPoolObjectName;
}

// Until OnEnable has filled the list, every number throws.
Handle<AudioSource> AudioManager::Channel(int index) const {
    if (index < 0 || index >= std::ssize(allAudioSource))
        throw std::out_of_range("there is no audio channel " + std::to_string(index));
    return allAudioSource[index];
}

void AudioManager::Play(const Handle<AudioSource>& channel, const std::string& audioName, float volume,
                        bool loop) const {
    // A sound asked for while muted is dropped, not held back for later.
    if (isMute || !channel) return;
    auto clip = Resources::Load<AudioClip>("Sound/" + audioName);
    // Checked before the channel is touched, so an unknown name leaves the current sound playing.
    if (!clip) return;
    // StopBGM and CloseAllAudio leave their channels inactive.
    channel->Object().SetActive(true);
    channel->clip = std::move(clip);
    channel->volume = volume;
    channel->loop = loop;
    channel->Play();
}

void AudioManager::PlayAudioByResources(const std::string& audioName, bool isLoop, int index) {
    Play(Channel(index), audioName, SoundVolume, isLoop);
}

void AudioManager::StopAudioByResources(int index) {
    if (Channel(index)->IsPlaying()) StopAudio(index);
}

Routine AudioManager::AudioFadedOut(int index) {
    const Handle<AudioSource> channel = Channel(index);
    if (!channel || channel->volume == 0) co_return;
    // Subtracts before testing, so the loop never writes a volume of zero or less. From 0.5, at
    // 0.2 a second, the fade takes 2.5 seconds.
    for (float volume = channel->volume; (volume -= Time::Delta() * kFadePerSecond) > 0;) {
        channel->volume = volume;
        co_await NextFrame();
    }
    Silence(*channel);
}

void AudioManager::PlayBGMByResources(const std::string& audioName) {
    Play(bgAudioSource, audioName, BgMusicVolume, true);
}

void AudioManager::StopBGM() {
    bgAudioSource->Object().SetActive(false);
    bgAudioSource->loop = false;
    Silence(*bgAudioSource);
}

void AudioManager::CloseAllAudio() {
    // Skips channel 0, the music. The list must not be empty, as subspan(1) needs one element to
    // skip.
    for (const auto& channel : std::span(allAudioSource).subspan(1)) {
        Silence(*channel);
        channel->Object().SetActive(false);
    }
}

void AudioManager::OpenAllAudio() {
    for (const auto& channel : std::span(allAudioSource).subspan(1)) {
        channel->Object().SetActive(true);
        channel->volume = 1;
    }
}

void AudioManager::StopAllMusic() {
    // With both volumes at 0, whatever Play starts before PlayAllMusic is silent too.
    BgMusicVolume = SoundVolume = 0;
    StopBGM();
    for (const auto& channel : allAudioSource) Silence(*channel);
}

void AudioManager::PlayAllMusic() {
    // The player's data must be loaded by now.
    SoundVolume = DataMgr::playerData->soundVolum;
    BgMusicVolume = DataMgr::playerData->musicVolum;
    BgMusicVolume > 0 ? PlayBGM() : StopBGM();
}

void AudioManager::SetIsMute(bool mute) {
    // A repeated call must change nothing: a second mute would save the muted 0 as tempVolume, and
    // unmuting would then stay silent.
    if (std::exchange(isMute, mute) == mute) return;
    if (mute) tempVolume = AudioSource::ListenerVolume();
    AudioSource::SetListenerVolume(mute ? 0 : tempVolume);
}

void AudioManager::SetVolumeScale(float scale) {
    volumeScale = std::clamp(scale, 0.f, 1.f);
    if (!isMute) AudioSource::SetListenerVolume(volumeScale);
}

void PlayClickSound() {
    // Clicks share one channel, so a quick second click restarts the sound. Without a manager
    // nothing plays.
    if (AudioManager::Instance) AudioManager::Instance->PlayAudioByResources("ui点击", false, kClickChannel);
}

}  // namespace tessaline
