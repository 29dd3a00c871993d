#pragma once

#include <memory>

namespace tessaline {

/// The sound device, opened for the first sound that will be heard. Without one it stays silent.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// Once a frame: starts, stops and levels sounds to match the audio sources. The device is paused a moment after
    /// nothing is audible, so that it mixes no silence, and closed after a longer silence, so that it takes none; it
    /// goes on, or opens again, before the next sound that will be heard.
    void Update();
    /// Seconds until Update has the device to pause or close, in real time.
    double SecondsUntilDue() const;
    /// Whether a device is open and not paused.
    bool IsMixing() const;
    /// The loop is about to sleep for `seconds` (kNeverDue: until woken), and lends them to work that would hold up
    /// a frame. With no device, that is shutting SDL's sound down, which waits for its search for devices to end.
    void BeforeSleep(double seconds);
    /// Whether SDL's sound is up, with whatever threads its driver keeps.
    bool HoldsSound() const;

private:
    class Mixer;

    std::unique_ptr<Mixer> mixer_;
    /// With no device, the mixer that found none, kept until a rest: its end shuts the sound down.
    std::unique_ptr<Mixer> unopened_;
};

}  // namespace tessaline
