#include "framework/widgets/HollowOutMask.h"

namespace tessaline {

void HollowOutMask::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("_target", _target);
}

void HollowOutMask::SetTarget(Handle<SceneObject> target) {
    _target = std::move(target);
    _canRefresh = true;
    _RefreshView();
}

void HollowOutMask::OnLateFrame() {
    _canRefresh = true;
    _RefreshView();
}

bool HollowOutMask::IsRaycastLocationValid(Vec2 screenPosition) const {
    return !_target || !_target->ContainsWorldPoint(Screen::ToWorld(screenPosition));
}

void HollowOutMask::_RefreshView() {
    // A mask that has never been shown keeps the request for its first frame.
    if (!_cacheTrans || !std::exchange(_canRefresh, false)) return;
    const Rect window = _target ? _target->BoundsIn(*_cacheTrans) : Rect{};
    _SetTarget(window.min, window.max);
}

void HollowOutMask::_SetTarget(Vec2 tarMin, Vec2 tarMax) {
    Change(_targetMin, tarMin);
    Change(_targetMax, tarMax);
}

void HollowOutMask::PopulateMesh(Mesh& mesh) {
    const Rect window{_targetMin, _targetMax};
    if (window == Rect{}) return Graphic::PopulateMesh(mesh);

    // The outer ring and then the inner, both clockwise from the top left.
    for (const Rect& ring : {Object().LocalRect(), window})
        for (int i = 1; i <= 4; ++i) mesh.vertices.push_back({ring.Corners()[i % 4], {}, GetColor()});
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        mesh.AddTriangle(4 + side, side, next);
        mesh.AddTriangle(4 + side, next, 4 + next);
    }
}

}  // namespace tessaline
