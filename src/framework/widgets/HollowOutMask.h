#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Handlers.h"

namespace tessaline {

/// Plain colour with a window that follows a target and lets the pointer through to it. Without a target it covers
/// its whole rectangle.
class HollowOutMask : public Graphic, public HitFilter {
public:
    void Describe(Fields& fields) override;

    void SetTarget(Handle<SceneObject> target);
    bool IsRaycastLocationValid(Vec2 screenPosition) const override;

protected:
    void OnCreate() override { _cacheTrans = Object(); }
    /// Late, so that the window does not trail a tween by a frame.
    void OnLateFrame() override;
    /// Its target moves only in frames that run for their own reasons.
    double NextFrameIn() const override { return kNeverDue; }
    void PopulateMesh(Mesh& mesh) override;

private:
    void _RefreshView();
    void _SetTarget(Vec2 tarMin, Vec2 tarMax);

    Handle<SceneObject> _target;
    Vec2 _targetMin, _targetMax;
    bool _canRefresh = true;
    Handle<SceneObject> _cacheTrans;
};

}  // namespace tessaline
