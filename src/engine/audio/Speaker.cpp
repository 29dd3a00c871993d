#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Timeline.h"
#include "engine/scene/Wakeup.h"

namespace tessaline {
namespace {

/// Longer clips are decoded as they play, one at a time; shorter ones once, into memory.
constexpr double kLongestDecodedSeconds = 10;
/// Shutting the sound down waits for the driver's search for devices, which looks for a stop every tenth of a second.
constexpr double kShortestRestToShutDown = 0.2;

SDL_RWops* Stream(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

}  // namespace

class Speaker::Mixer {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    ~Mixer() {
        Close();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        if (open_) return true;
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return false;
        Mix_AllocateChannels(kMusic);
        device_ = FindDevice();
        open_ = opened_ = true;
        return true;
    }

    /// It has looked for a device and has never had one: there is none to have.
    bool FoundNone() const { return lastAttempt_ && !opened_; }

    void Update() {
        for (int i = 0; i <= kMusic; ++i)
            if (voices_[i].clip && !voices_[i].IsCurrent()) Stop(i);
        std::vector<AudioSource*> starting;
        for (AudioSource* source : Roster<AudioSource>::All())
            if (source->IsPlaying() && source->clip && !std::ranges::count(voices_, HandleTo(source), &Voice::source))
                starting.push_back(source);
        // The device opens for a sound that will be heard, and for nothing else: even paused, it wakes at its own pace.
        if (!open_ && std::ranges::any_of(starting, [](const AudioSource* source) { return Level(*source) > 0; }))
            TryOpen();
        if (!open_) return;
        for (AudioSource* source : starting) Start(*source);
        for (int i = 0; i <= kMusic; ++i)
            if (voices_[i].clip) Follow(i);
        RestWhileSilent();
    }

    double SecondsUntilDue() const {
        if (!open_ || !silentSince_) return kNeverDue;
        return std::max(*silentSince_ + (paused_ ? kSilenceBeforeClose : kSilenceBeforePause) - Time::Real(), 0.0);
    }

    bool IsMixing() const { return open_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING; }

private:
    /// The mixer's channels, and after them its one stream.
    static constexpr int kMusic = 16;
    /// Long enough for the last sound's tail to have left the device's buffers, so that pausing cuts nothing.
    static constexpr double kSilenceBeforePause = 0.25;
    /// A paused device still takes silence at its own pace; after this long it is closed, and opened again for the
    /// next sound, which costs a moment that the player will not notice after a silence this long.
    static constexpr double kSilenceBeforeClose = 10;
    static constexpr double kSecondsBetweenAttempts = 1;

    static int Level(const AudioSource& source) {
        const float level = std::clamp(source.volume, 0.f, 1.f) * AudioSource::ListenerVolume();
        return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
    }

    struct Voice {
        Handle<AudioSource> source;
        Asset<AudioClip> clip;
        int play = 0;
        int volume = -1;
        bool paused = false;

        bool IsCurrent() const {
            return source && source->Plays() == play && (source->IsPlaying() || source->IsPaused());
        }
    };

    void Start(AudioSource& source) {
        const auto first = source.clip->Seconds() > kLongestDecodedSeconds ? kMusic : 0;
        const auto end = voices_.begin() + std::max(first + 1, kMusic);
        const auto voice = std::find_if(voices_.begin() + first, end, [](const Voice& v) { return !v.clip; });
        if (voice == end) return;
        *voice = {source, source.clip, source.Plays()};
        const int i = static_cast<int>(voice - voices_.begin()), loops = source.loop ? -1 : 0;
        Follow(i);
        if (i == kMusic) {
            music_ = Mix_LoadMUS_RW(Stream(*source.clip), 1);
            if (music_) Mix_PlayMusic(music_, loops);
        } else {
            Mix_Chunk*& chunk = chunks_[source.clip];
            if (!chunk) chunk = Mix_LoadWAV_RW(Stream(*source.clip), 1);
            if (chunk) Mix_PlayChannel(i, chunk, loops);
        }
    }

    void Follow(int i) {
        Voice& voice = voices_[i];
        const int volume = Level(*voice.source);
        if (std::exchange(voice.volume, volume) != volume)
            i == kMusic ? Mix_VolumeMusic(volume) : Mix_Volume(i, volume);

        const bool paused = voice.source->IsPaused();
        if (std::exchange(voice.paused, paused) == paused) return;
        if (i == kMusic) return paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        paused ? Mix_Pause(i) : Mix_Resume(i);
    }

    void Stop(int i) {
        if (i == kMusic) {
            Mix_FreeMusic(std::exchange(music_, nullptr));
        } else {
            Mix_HaltChannel(i);
        }
        voices_[i] = {};
    }

    bool IsAudible() const {
        return std::ranges::any_of(voices_,
                                   [](const Voice& voice) { return voice.clip && !voice.paused && voice.volume > 0; });
    }

    /// Started sounds wait at their first sample while the device is paused, so going on clips none of them.
    void RestWhileSilent() {
        if (IsAudible()) {
            silentSince_.reset();
            return Pause(false);
        }
        if (!silentSince_) silentSince_ = Time::Real();
        const double silent = Time::Real() - *silentSince_ + kTimeTolerance;
        if (silent >= kSilenceBeforeClose) return Close();
        if (silent >= kSilenceBeforePause) Pause(true);
    }

    void Pause(bool paused) {
        if (std::exchange(paused_, paused) != paused && device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    }

    /// Its sounds are over, and the music, if any, is silent: it starts again from the top when it is heard.
    void Close() {
        if (!std::exchange(open_, false)) return;
        for (int i = 0; i <= kMusic; ++i) Stop(i);
        // Made for this device's format, which the next one need not share.
        for (const auto& [clip, chunk] : std::exchange(chunks_, {})) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        device_ = 0;
        paused_ = false;
        silentSince_.reset();
    }

    void TryOpen() {
        if (lastAttempt_ && Time::Real() < *lastAttempt_ + kSecondsBetweenAttempts) return;
        lastAttempt_ = Time::Real();
        if (!Open()) Log::Info(std::string("No sound: ") + Mix_GetError());
    }

    /// The mixer does not say which device it opened, and it is the only one open.
    static SDL_AudioDeviceID FindDevice() {
        constexpr SDL_AudioDeviceID kMostOpen = 16;
        for (SDL_AudioDeviceID id = 1; id <= kMostOpen; ++id)
            if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
        return 0;
    }

    std::array<Voice, kMusic + 1> voices_;
    std::map<Asset<AudioClip>, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
    bool open_ = false, opened_ = false, paused_ = false;
    SDL_AudioDeviceID device_ = 0;
    /// Real time, which runs on while the game's stands still.
    std::optional<double> silentSince_, lastAttempt_;
};

Speaker::Speaker() : mixer_(std::make_unique<Mixer>()) {}

Speaker::~Speaker() = default;

void Speaker::Update() {
    if (!mixer_) return;
    mixer_->Update();
    if (mixer_->FoundNone()) unopened_ = std::move(mixer_);
}

double Speaker::SecondsUntilDue() const {
    return mixer_ ? mixer_->SecondsUntilDue() : kNeverDue;
}

bool Speaker::IsMixing() const {
    return mixer_ && mixer_->IsMixing();
}

void Speaker::BeforeSleep(double seconds) {
    if (seconds >= kShortestRestToShutDown) unopened_.reset();
}

bool Speaker::HoldsSound() const {
    return SDL_WasInit(SDL_INIT_AUDIO) != 0;
}

}  // namespace tessaline
