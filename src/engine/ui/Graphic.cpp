#include "engine/ui/Graphic.h"

#include "engine/platform/Screen.h"

namespace tessaline {

void Graphic::Describe(Fields& fields) {
    fields("color", color_);
    fields("raycastTarget", raycastTarget);
    fields("aboveChildren", aboveChildren);
}

void Graphic::SetColor(Color color) {
    Change(color_, color);
}

void Graphic::SetTint(Color tint) {
    if (std::exchange(tint_, tint) != tint && IsRunning()) Screen::Invalidate();
}

void Graphic::SetDirty() {
    dirty_ = true;
    if (IsRunning()) Screen::Invalidate();
}

const Mesh& Graphic::GetMesh() {
    const Rect rect = Object().LocalRect();
    if (dirty_ || rect != builtRect_ || Screen::PixelsPerUnit() != builtPixelsPerUnit_) {
        dirty_ = false;
        builtRect_ = rect;
        builtPixelsPerUnit_ = Screen::PixelsPerUnit();
        mesh_.Clear();
        PopulateMesh(mesh_);
    }
    return mesh_;
}

void Graphic::PopulateMesh(Mesh& mesh) {
    mesh.AddQuad(Object().LocalRect(), color_);
}

}  // namespace tessaline
