#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace tessaline {

/// Plays one clip at a time, and stops when its object is deactivated. It behaves the same with or without a Speaker,
/// which only follows what the sources do.
class AudioSource : public Component {
public:
    /// Scales every source. 0 is silent, 1 is full.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);

    void Describe(Fields& fields) override;

    /// From the start. Nothing happens without a clip, or on an inactive object.
    void Play();
    void Stop() { state_ = State::Stopped; }
    void Pause();
    void Resume();
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    /// How often it has been started.
    int Plays() const { return plays_; }

    Asset<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnStart = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    /// A clip that does not loop is over at its end; one that loops, or none, needs no frame.
    double NextFrameIn() const override;

private:
    enum class State { Stopped, Playing, Paused };

    State state_ = State::Stopped;
    double PlayedNow() const;

    double played_ = 0;        ///< As of its last frame.
    double playedBefore_ = 0;  ///< Before it was last resumed.
    double playingSince_ = 0;  ///< Unscaled time.
    int plays_ = 0;
};

}  // namespace tessaline
