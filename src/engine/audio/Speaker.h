#pragma once

#include <memory>

namespace tessaline {

/// The sound device. Without one it stays silent.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// Once a frame: starts, stops and levels sounds to match the audio sources.
    void Update();

private:
    class Mixer;

    std::unique_ptr<Mixer> mixer_;
};

}  // namespace tessaline
