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
    played_ = playedBefore_ = 0;
    playingSince_ = Time::Unscaled();
    ++plays_;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    state_ = State::Paused;
    playedBefore_ = PlayedNow();
}

void AudioSource::Resume() {
    if (!IsPaused()) return;
    state_ = State::Playing;
    playingSince_ = Time::Unscaled();
}

void AudioSource::OnEnable() {
    Roster<AudioSource>::Add(*this);
    if (playOnStart) Play();
}

void AudioSource::OnDisable() {
    Roster<AudioSource>::Remove(*this);
    Stop();
}

double AudioSource::PlayedNow() const {
    return playedBefore_ + Time::Unscaled() - playingSince_;
}

double AudioSource::NextFrameIn() const {
    if (!IsPlaying() || (clip && loop)) return kNeverDue;
    // On the clock, which a rest moves on too; the frame that ends a rest is no longer than any other.
    return clip && played_ < clip->Seconds() - kTimeTolerance ? std::max(clip->Seconds() - PlayedNow(), 0.0) : 0;
}

void AudioSource::OnFrame() {
    if (!IsPlaying()) return;
    // Tested before it is brought up to date, so that even after a long frame a clip is not over before it was heard.
    if (!clip || (!loop && played_ >= clip->Seconds() - kTimeTolerance)) return Stop();
    played_ = PlayedNow();
}

}  // namespace tessaline
