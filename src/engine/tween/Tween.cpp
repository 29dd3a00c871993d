/*
 * Plays a change over game time. A Tween is a shared reference to a State, which the timeline
 * steps until it is over, killed or without an owner. Step turns elapsed time into passes, and
 * Seek shows one moment of a pass. A Sequence is a State without a change of its own: its parts
 * leave the timeline and are sought by it instead.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/Timeline.h"

namespace tessaline {

class Tween::State final : public Activity {
public:
    struct Part {
        std::shared_ptr<State> tween;
        // Within the sequence, with the part's own delay already added.
        double start;
        bool finished = false;
    };

    bool IsRunning() const { return !over && owner; }

    bool Step() override {
        if (inSequence || !IsRunning()) return false;
        const double elapsed = Time::Now() - began - delay + kTimeTolerance;
        // Waiting for a later frame lets calls chained after the constructor, such as SetDelay,
        // take effect first.
        if (elapsed < 0 || Time::Frame() == firstFrame) return true;

        // Over unless it gets through, so that one whose target throws does not go on reading as running.
        struct Fuse {
            bool& over;
            int errors = std::uncaught_exceptions();
            ~Fuse() { over = over || std::uncaught_exceptions() > errors; }
        } fuse{over};

        // A long frame may cover several passes: 2.5 s of an endless 1 s loop seeks to the end
        // twice, then to 0.5.
        for (; elapsed >= (passes + 1) * duration; Rewind()) {
            Seek(duration);
            if (!IsRunning()) return false;
            // Negative loops never match. A zero duration ends after one pass, or this would go
            // round for good.
            if (++passes == loops || duration <= 0) {
                over = true;
                Complete();
                return false;
            }
        }
        Seek(elapsed - passes * duration);
        return true;
    }
    double DueAt() const override {
        // One in a sequence is stepped by it; one that is over goes with the next frame that comes.
        if (inSequence || !IsRunning()) return kNeverDue;
        return Time::Frame() == firstFrame ? 0 : began + delay - kTimeTolerance;
    }

    Handle<Entity> owner;
    std::function<Apply()> begin;
    std::vector<Part> parts;
    std::vector<std::function<void()>> callbacks;
    double duration = 0, delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1;
    bool over = false, inSequence = false;

private:
    void Seek(double time) {
        // Taken once, so later passes start from the same value.
        if (begin) apply = std::exchange(begin, nullptr)();
        if (apply) apply(Eased(ease, time >= duration ? 1 : static_cast<float>(time / duration)));
        for (Part& part : parts) {
            State& inner = *part.tween;
            const double innerTime = time - part.start + kTimeTolerance;
            if (part.finished || innerTime < 0 || !inner.IsRunning() || !IsRunning()) continue;
            inner.Seek(innerTime);
            // A finished part is left alone until Rewind, so it completes once a pass and does not
            // overwrite a later part on the same target.
            part.finished = innerTime >= inner.duration;
            if (part.finished) inner.Complete();
        }
    }

    void Rewind() {
        if (apply && owner) apply(0);
        // Last to first, so that where parts share a target the earliest start value is written
        // last.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            part->tween->Rewind();
            part->finished = false;
        }
    }

    void Complete() const {
        // A copy, as a callback may add another; the owner is asked each time, as a callback may
        // destroy it.
        for (const auto& callback : std::vector(callbacks))
            if (owner) Guarded(callback);
    }

    Apply apply;
    double began = Time::Now();
    std::int64_t firstFrame = Time::Frame();
    int passes = 0;
};

Tween::Tween(Entity& owner, float seconds, std::function<Apply()> begin) : state_(std::make_shared<State>()) {
    state_->owner = owner;
    state_->duration = std::max(seconds, 0.f);
    state_->begin = std::move(begin);
    Timeline::Current().Add(state_);
}

Tween Tween::SetEase(Ease ease) const {
    if (state_) state_->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state_) state_->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int loops) const {
    // `passes` is already 1 when first compared, so a stored 0 would never match.
    if (state_) state_->loops = loops == 0 ? 1 : loops;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (state_ && callback) state_->callbacks.push_back(std::move(callback));
    return *this;
}

void Tween::Kill() const {
    if (state_) state_->over = true;
}

bool Tween::IsRunning() const {
    return state_ && state_->IsRunning();
}

Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsRunning(); });
}

Sequence::Sequence(Entity& owner) : Tween(owner, 0, nullptr) {}

Sequence& Sequence::Append(const Tween& tween) {
    const double start = state_->duration;
    const auto& inner = tween.state_;
    inner->inSequence = true;
    // The delay is read here, so it has to be set before the tween is added.
    state_->parts.push_back({inner, start + inner->delay});
    state_->duration = start + inner->delay + inner->duration;
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (state_->parts.empty()) return Append(tween);
    const State::Part& last = state_->parts.back();
    // Sets the end back to where the last part's slot began, for Append to start from. If that
    // part runs from 1 to 3 and the new one lasts 1, it runs from 1 to 2 and the end stays 3.
    const double end = std::exchange(state_->duration, last.start - last.tween->delay);
    Append(tween);
    state_->duration = std::max(state_->duration, end);
    return *this;
}

}  // namespace tessaline
