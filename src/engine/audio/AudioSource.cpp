#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/platform/Time.h"
#include "engine/scene/Roster.h"

namespace tessaline {
namespace {

struct Listener {
    float volume = 1;
};

}  // namespace

float AudioSource::ListenerVolume() {
    return Engine::Local<Listener>().volume;
}
void AudioSource::SetListenerVolume(float volume) {
    Engine::Local<Listener>().volume = std::clamp(volume, 0.f, 1.f);
}

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("loop", loop);
    fields("playOnStart", playOnStart);
}

void AudioSource::Play() {
    if (!clip || !IsRunning()) return;
    state_ = State::Playing;
    played_ = 0;
    ++plays_;
}

void AudioSource::Pause() {
    if (IsPlaying()) state_ = State::Paused;
}

void AudioSource::Resume() {
    if (IsPaused()) state_ = State::Playing;
}

void AudioSource::OnEnable() {
    Roster<AudioSource>::Add(*this);
    if (playOnStart) Play();
}

void AudioSource::OnDisable() {
    Roster<AudioSource>::Remove(*this);
    Stop();
}

double AudioSource::NextFrameIn() const {
    if (!IsPlaying() || (clip && loop)) return Rest::kNever;
    return clip ? std::max(clip->Seconds() - played_, 0.0) : 0;
}

void AudioSource::OnFrame() {
    if (!IsPlaying()) return;
    // Tested before it is advanced, so that even after a long frame a clip is not over before it was heard.
    if (!clip || (!loop && played_ >= clip->Seconds())) return Stop();
    played_ += Time::UnscaledDelta();
}

}  // namespace tessaline
