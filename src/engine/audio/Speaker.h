#pragma once

#include <memory>

namespace tessaline {

/// The sound device. Without one it stays silent.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// Once a frame: starts, stops and levels sounds to match the audio sources. The device is paused a moment after
    /// nothing is audible, so that it mixes no silence, and goes on before the next sound.
    void Update();
    /// Seconds until Update has the device to pause, in real time.
    double SecondsUntilDue() const;
    /// Whether there is a device, and it is not paused.
    bool IsMixing() const;

private:
    class Mixer;

    std::unique_ptr<Mixer> mixer_;
};

}  // namespace tessaline
