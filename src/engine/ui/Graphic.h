#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Mesh.h"

namespace tessaline {

/// Something drawn in its object's rectangle, and hit there by the pointer.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
    /// Multiplied in when drawing: a control's feedback, which leaves the colour alone.
    Color Tint() const { return tint_; }
    void SetTint(Color tint);

    /// Rebuilt when it is asked for after a change, or after the rectangle or the window has changed its size.
    const Mesh& GetMesh();
    void SetDirty();

    /// False lets the pointer through.
    bool raycastTarget = true;
    /// Drawn after its object's children instead of before them: for a text whose backing is its child.
    bool aboveChildren = false;

protected:
    /// Fills an empty mesh. By default, one quad of plain colour.
    virtual void PopulateMesh(Mesh& mesh);

    template <class T>
    void Change(T& member, T value) {
        if (member == value) return;
        member = std::move(value);
        SetDirty();
    }

private:
    Color color_, tint_;
    Mesh mesh_;
    Rect builtRect_;
    float builtPixelsPerUnit_ = 0;
    bool dirty_ = true;
};

}  // namespace tessaline
