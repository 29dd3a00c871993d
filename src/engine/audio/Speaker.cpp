#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/Rest.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Timeline.h"

namespace tessaline {
namespace {

/// Longer clips are decoded as they play, one at a time; shorter ones once, into memory.
constexpr double kLongestDecodedSeconds = 10;

SDL_RWops* Stream(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

}  // namespace

class Speaker::Mixer {
public:
    Mixer() { Mix_AllocateChannels(kMusic); }
    Mixer(const Mixer&) = delete;
    ~Mixer() {
        for (int i = 0; i <= kMusic; ++i) Stop(i);
        for (const auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Update() {
        for (int i = 0; i <= kMusic; ++i)
            if (voices_[i].clip && !voices_[i].IsCurrent()) Stop(i);
        for (AudioSource* source : Roster<AudioSource>::All())
            if (source->IsPlaying() && source->clip && !std::ranges::count(voices_, HandleTo(source), &Voice::source))
                Start(*source);
        for (int i = 0; i <= kMusic; ++i)
            if (voices_[i].clip) Follow(i);
        PauseWhileSilent();
    }

    double SecondsUntilDue() const {
        if (!silentSince_ || devicePaused_) return Rest::kNever;
        return std::max(*silentSince_ + kSilenceBeforePause - Time::Real(), 0.0);
    }

    bool IsMixing() const { return device_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING; }

private:
    /// The mixer's channels, and after them its one stream.
    static constexpr int kMusic = 16;
    /// Long enough for the last sound's tail to have left the device's buffers, so that pausing cuts nothing.
    static constexpr double kSilenceBeforePause = 0.25;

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
        const float level = std::clamp(voice.source->volume, 0.f, 1.f) * AudioSource::ListenerVolume();
        const int volume = static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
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
    void PauseWhileSilent() {
        if (IsAudible()) {
            silentSince_.reset();
            return PauseDevice(false);
        }
        if (devicePaused_) return;
        if (!silentSince_) silentSince_ = Time::Real();
        if (Time::Real() >= *silentSince_ + kSilenceBeforePause - kTimeTolerance) PauseDevice(true);
    }

    void PauseDevice(bool paused) {
        if (std::exchange(devicePaused_, paused) == paused) return;
        if (paused) silentSince_.reset();
        if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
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
    const SDL_AudioDeviceID device_ = FindDevice();
    bool devicePaused_ = false;
    /// Real time, which runs on while the game's stands still.
    std::optional<double> silentSince_;
};

Speaker::Speaker() {
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        mixer_ = std::make_unique<Mixer>();
    } else {
        Log::Info(std::string("No sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);  // Its search for devices would go on waking the process.
    }
}

Speaker::~Speaker() = default;

void Speaker::Update() {
    if (mixer_) mixer_->Update();
}

double Speaker::SecondsUntilDue() const {
    return mixer_ ? mixer_->SecondsUntilDue() : Rest::kNever;
}

bool Speaker::IsMixing() const {
    return mixer_ && mixer_->IsMixing();
}

}  // namespace tessaline
