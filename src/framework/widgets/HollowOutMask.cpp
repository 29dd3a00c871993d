#include "framework/widgets/HollowOutMask.h"

namespace tessaline {

void HollowOutMask::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("_target", _target);
}

void HollowOutMask::SetTarget(Handle<SceneObject> target) {
    _target = std::move(target);
    _RefreshView();
}

bool HollowOutMask::IsRaycastLocationValid(Vec2 screenPosition) const {
    return !_target || !_target->ContainsWorldPoint(Screen::ToWorld(screenPosition));
}

void HollowOutMask::_RefreshView() {
    const Rect window = _target ? _target->BoundsIn(Object()) : Rect{};
    _SetTarget(window.min, window.max);
}

void HollowOutMask::_SetTarget(Vec2 min, Vec2 max) {
    Change(_targetMin, min);
    Change(_targetMax, max);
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
