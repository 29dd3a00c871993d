/*
 * Plays skeleton animations on numbered tracks and draws the resulting pose. OnFrame advances each
 * track, ApplyTracks blends their curves into `poses_`, and PopulateMesh turns the poses into
 * places and the slots into quads. `poses_` runs parallel to the bones of the data, so one index
 * serves both.
 */
#include "engine/effects/SkeletonGraphic.h"

#include <algorithm>

#include "engine/platform/Time.h"
#include "engine/scene/Timeline.h"

namespace tessaline {

using Pose = SkeletonData::Pose;

void SkeletonGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("data", data_);
    fields("timeScale", timeScale);
}

void SkeletonGraphic::Initialize() {
    tracks_.clear();
    onComplete = {};
    SetToSetupPose();
}

void SkeletonGraphic::SetToSetupPose() {
    if (!data_) return;
    poses_.clear();
    for (const auto& bone : data_->bones) poses_.push_back(bone.setup);
    SetDirty();
}

void SkeletonGraphic::SetAnimation(int track, const std::string& name, bool loop) {
    if (!data_ || !data_->animations.contains(name))
        throw std::invalid_argument("\"" + Object().Path() + "\" has no animation \"" + name + "\"");
    if (poses_.empty()) SetToSetupPose();  // Not yet active.
    // Replaces the whole track, with any fade in progress, and starts again at full weight. The
    // pointer leads into the data's map, so it holds only as long as that entry does.
    tracks_.insert_or_assign(track, Track{&data_->animations.at(name), loop});
    ApplyTracks();
}

void SkeletonGraphic::SetEmptyAnimation(int track, float mixSeconds) {
    const auto found = tracks_.find(track);
    if (found == tracks_.end()) return;
    found->second.mixSeconds = mixSeconds;
    // An animation that has ended is no longer advanced, so it must be woken for its weight to
    // fall.
    found->second.over = false;
}

void SkeletonGraphic::OnCreate() {
    if (poses_.empty()) SetToSetupPose();
}

double SkeletonGraphic::NextFrameIn() const {
    const bool still = std::ranges::all_of(tracks_, [](const auto& entry) { return entry.second.over; });
    return still ? kNeverDue : 0;
}

void SkeletonGraphic::OnFrame() {
    if (std::ranges::all_of(tracks_, [](const auto& entry) { return entry.second.over; })) return;
    int completions = 0;
    for (auto& [index, track] : tracks_) completions += track.Advance(Time::Delta() * std::max(timeScale, 0.f));
    ApplyTracks();
    // Only after ApplyTracks: its last run with a weight of 0 is what puts the track's bones back
    // to the set-up pose.
    std::erase_if(tracks_, [](const auto& entry) { return entry.second.weight <= 0; });
    // Last, as a listener may start another animation.
    while (completions-- > 0) onComplete.Invoke();
}

bool SkeletonGraphic::Track::Advance(float seconds) {
    if (over) return false;
    time += seconds;
    const bool atEnd = time + kTimeTolerance >= animation->duration;
    // Raising the time to the duration first matters when the tolerance ends a pass early. A time
    // just below 1 then becomes 0; left as it was, it would reach the end again in the next frame.
    if (atEnd && loop && animation->duration > 0)
        time = std::fmod(std::max(time, animation->duration), animation->duration);
    if (mixSeconds) {
        // With a mix of 0.5 seconds, a frame of 0.1 takes 0.2 off the weight. A mix of 0 ends the
        // track in the next frame.
        weight = *mixSeconds > 0 ? std::max(weight - seconds / *mixSeconds, 0.f) : 0;
        return false;
    }
    over = atEnd && !loop;
    return atEnd;
}

void SkeletonGraphic::ApplyTracks() {
    const auto forEachCurve = [this](auto action) {
        for (const auto& [index, track] : tracks_)
            for (const auto& curve : track.animation->curves)
                action(track, curve.keys, data_->IndexOf(curve.path), Pose::Member(curve.property));
    };
    // All resets come before any blending, or a higher track would wipe out what a lower one has
    // set. Values that no current curve moves are left alone.
    forEachCurve([this](const Track&, const Curve&, std::size_t bone, float Pose::*value) {
        poses_[bone].*value = data_->bones[bone].setup.*value;
    });
    // Tracks run in ascending order, each blending over the last. If track 0 gives 60 at full
    // weight and track 1 gives 20 at a weight of 0.5, the result is 40.
    forEachCurve([this](const Track& track, const Curve& keys, std::size_t bone, float Pose::*value) {
        poses_[bone].*value = std::lerp(poses_[bone].*value, keys.Evaluate(track.time), track.weight);
    });
    SetDirty();
}

void SkeletonGraphic::PopulateMesh(Mesh& mesh) {
    if (poses_.empty() || !data_->atlas) return;
    std::vector<Affine> places;
    // The size of `places` is the index of the current bone, and its parent's place is already
    // there because parents come first.
    for (const Pose& pose : poses_) {
        const std::string& parent = data_->bones[places.size()].parent;
        const Affine local = Affine::From({pose.x, pose.y}, pose.rotation, Vec2{pose.scale});
        places.push_back(parent.empty() ? local : places[data_->IndexOf(parent)] * local);
    }

    mesh.sprite = data_->atlas;
    mesh.spriteSize = data_->atlas->Size();
    for (const auto& slot : data_->slots) {
        const std::size_t bone = data_->IndexOf(slot.bone);
        // A size of 64 by 32 at an offset of (32, 0) spans (0, -16) to (64, 16) in the bone's
        // space. The alpha is the bone's own; a parent's does not carry over.
        mesh.AddQuad({slot.offset - slot.size / 2.f, slot.offset + slot.size / 2.f},
                     GetColor() * kWhite.WithAlpha(poses_[bone].alpha),
                     {slot.corner / mesh.spriteSize, (slot.corner + slot.size) / mesh.spriteSize}, places[bone]);
    }
}

}  // namespace tessaline
