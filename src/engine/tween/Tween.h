#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Coroutine.h"
#include "engine/tween/Ease.h"

namespace tessaline {

inline constexpr int kForever = -1;

/// Refers to a change over game time. The change runs from the moment it is made, whether or not the reference is
/// kept, and ends silently when its owner is destroyed. A default Tween refers to nothing. See Tweens.h for the kinds.
class Tween {
public:
    /// Shows the change at a share of the way.
    using Apply = std::function<void(float)>;

    Tween() = default;
    /// `begin` runs once the delay is over, to take the starting value.
    Tween(Entity& owner, float seconds, std::function<Apply()> begin);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, each time from the start.
    Tween SetLoops(int loops) const;
    /// Callbacks run in the order they were added.
    Tween OnComplete(std::function<void()> callback) const;

    /// Stops it where it is, without completing.
    void Kill() const;
    bool IsRunning() const;

    /// Until it is over, one way or another.
    Wait operator co_await() const;

private:
    friend class Sequence;
    class State;

    std::shared_ptr<State> state_;
};

/// Tweens played one after another or side by side, as one tween.
class Sequence : public Tween {
public:
    explicit Sequence(Entity& owner);

    /// After all that is in the sequence so far.
    Sequence& Append(const Tween& tween);
    /// Together with the one appended last.
    Sequence& Join(const Tween& tween);
};

}  // namespace tessaline
