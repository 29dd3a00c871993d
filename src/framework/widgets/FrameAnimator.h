#pragma once

#include <map>

#include "engine/effects/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/util/EditorReadOnlyAttribute.h"

namespace tessaline {

/// Shows a list of sprites in turn, the first one interval after it starts. It advances only if a FrameController
/// exists when it is enabled, so in a scene the controller comes first.
class FrameAnimator : public Component {
public:
    void Describe(Fields& fields) override;

    /// Called after the last frame of each pass. Both replace an earlier callback.
    void OnComplete(std::function<void()> callback) { onComplete = std::move(callback); }
    /// Called each time that frame is shown.
    void SetFrameEvent(int index, std::function<void()> callback) { callbacks[index] = std::move(callback); }

    /// A loop goes on where it was; anything else starts again.
    void Play();
    void Pause() { isStop = true; }
    void Stop();
    /// One fixed step's worth.
    void DoFrameAni();
    /// Whether DoFrameAni has frames to count: enabled, started, neither stopped nor finished, and with frames.
    bool IsPlaying() const { return IsRunning() && hasStarted_ && !isStop && !frameSprites.empty(); }
    void SetSprite(const Asset<Sprite>& sprite) const;

    std::vector<Asset<Sprite>> frameSprites;
    /// Seconds for one pass.
    float 播放时长 = 1;
    /// Loops.
    bool 循环播放 = false;
    /// In a template, those on the same object by default.
    Handle<SpriteRenderer> sp;
    Handle<Image> img;
    EditorReadOnlyAttribute<bool> isStop = false;
    /// Plays from its first frame on.
    bool 自动播放 = false;

protected:
    void OnTemplateLoaded() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void Rewind();
    void MeasureInterval();
    void ShowNextFrame();

    float frameIntervals = 1;
    /// The next to show.
    int frameIndex = 0;
    float curFrameTime = 0;
    std::function<void()> onComplete;
    std::map<int, std::function<void()>> callbacks;
    /// A frame's fixed steps come before its first-frame steps, which decide whether to play.
    bool hasStarted_ = false;
};

}  // namespace tessaline
