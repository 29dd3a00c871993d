#pragma once

#include "engine/effects/SkeletonData.h"
#include "engine/ui/Graphic.h"

namespace tessaline {

/// Draws a skeleton around its object's pivot and plays animations on numbered tracks. Where two tracks move the same
/// thing, the higher one wins. An animation that has ended leaves the bones as they are.
class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic() { raycastTarget = false; }

    void Describe(Fields& fields) override;

    /// Starts afresh from the data: the set-up pose, empty tracks and nobody listening.
    void Initialize();
    void SetToSetupPose();
    /// From its start. Throws std::invalid_argument for an unknown name.
    void SetAnimation(int track, const std::string& name, bool loop);
    /// Fades the track's animation out towards the set-up pose. It completes no more.
    void SetEmptyAnimation(int track, float mixSeconds);

    float timeScale = 1;
    /// Whenever an animation reaches its end, which a looping one does in every pass.
    Event<> onComplete;

protected:
    void OnCreate() override;
    void OnFrame() override;
    double NextFrameIn() const override;
    void PopulateMesh(Mesh& mesh) override;

private:
    struct Track {
        const SkeletonData::Animation* animation;
        bool loop;
        float time = 0;
        /// Set while it is being mixed out.
        std::optional<float> mixSeconds;
        float weight = 1;
        bool over = false;

        /// True when that completes a pass.
        bool Advance(float seconds);
    };

    void ApplyTracks();

    Asset<SkeletonData> data_;
    std::vector<SkeletonData::Pose> poses_;
    std::map<int, Track> tracks_;
};

}  // namespace tessaline
