#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollPane.h"

namespace tessaline {

/// An endless row of cards with one in the centre, bright and at full size. A drag or an arrow ("Viewport/btnLeft",
/// "Viewport/btnRight") moves it on by one card. Each card's first child is the image that dims it. The row stands
/// still unless the centre card has a neighbour on both sides.
class MainScrollView : public ScrollPane {
public:
    void Describe(Fields& fields) override;

    /// Hands the outermost card round to the other end, and puts the row back at rest.
    void OnContentMove(bool isLeft);
    /// Gives every card the look of its place, at once.
    void RefrenshItemScale();
    /// Takes the first hidden card out for an organic install, and brings all cards back for any other.
    void OnPlayerDataChange();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Handle<ScrollPane> scrollRect;
    Handle<SceneObject> contentRect;
    Handle<RowLayout> horizontalLayoutGroup;
    /// The cards in the row, and those that have been taken out.
    std::vector<Handle<SceneObject>> itemRects, itemOrganicFades;
    Handle<SceneObject> rectOrganicFade;
    Vec3 initContentPos;
    Handle<Button> btnLeft, btnRight;
    /// From the centre of one card to the next.
    float cellWidth = 614;
    Vec3 initMiddlePos;
    /// The centre card's place in the row, counting from 1.
    int middle = 3;
    Vec2 lastVec2;
    /// A drag or a slide is under way.
    bool isOndrag = false;
    Vec3 lastDragPos;

protected:
    void OnCreate() override;
    void OnEnable() override {}
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    bool HasEnoughCards() const;
    void TakeOut(int index);
    void TakeCardsFromContent();
    void SetRestPosition();

    /// How far right of its rest position the row stands.
    float Offset() const;
    void SetOffset(float offset);
    void FollowScrolling(Vec2 position);
    void PressArrow(bool isLeft);
    void Slide(bool isLeft, float seconds);
    /// Starts bringing out the card `side` places right of the centre, and dimming the others.
    void Highlight(int side);

    Tween slide_;
    std::vector<Tween> fades_, scalings_;
    Handle<SceneObject> highlighted_;
};

}  // namespace tessaline
