/*
 * Keeps an endless row by moving one card at a time from end to end while the content returns to
 * the same rest position. A drag or an arrow shifts the content by up to one cell width, and
 * OnContentMove then reorders the cards and resets the offset in one step, so the cards stay where
 * they were on screen. itemRects mirrors the order of the content's children, and the centre card
 * sits at index middle - 1. isOndrag is the shared lock: while it is set, arrows and scroll events
 * are ignored.
 */
#include "framework/widgets/MainScrollView.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/data/DataMgr.h"

namespace tessaline {
namespace {

constexpr float kChangeSeconds = 0.5f;
constexpr float kReleaseSeconds = 0.2f;
constexpr Color kDimming{171 / 255.f, 168 / 255.f, 168 / 255.f};
/// The row is centred on its pivot, so each card beyond five moves its rest position by half a cell.
constexpr int kHalfCell = 307, kBalancedCount = 5;

Vec3 CardScale(bool isCentre) {
    return isCentre ? Vec3{1} : Vec3{0.8f, 0.8f, 0};
}

// The overlay's alpha: 0 leaves the centre card clear, 1 covers a side card fully.
float Dimness(bool isCentre) {
    return isCentre ? 0 : 1;
}

// Null when the card has no child or the child has no image, so callers test the result.
Handle<Image> OverlayOf(const SceneObject& card) {
    return card.ChildCount() > 0 ? card.Child(0).GetComponent<Image>() : nullptr;
}

// Empties the list before the first kill, so nothing a kill sets off can disturb the loop.
void Kill(std::vector<Tween>& tweens) {
    for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
}

}  // namespace

void MainScrollView::Describe(Fields& fields) {
    ScrollPane::Describe(fields);
    fields("itemOrganicFades", itemOrganicFades);
    fields("rectOrganicFade", rectOrganicFade);
    fields("cellWidth", cellWidth);
    fields("middle", middle);
}

void MainScrollView::OnCreate() {
    scrollRect = this;
    contentRect = content;
    horizontalLayoutGroup = contentRect->GetComponent<RowLayout>();
    itemRects = contentRect->Children();
    btnLeft = Object().At("Viewport/btnLeft").GetComponent<Button>();
    btnRight = Object().At("Viewport/btnRight").GetComponent<Button>();
    ScrollPane::OnCreate();
}

void MainScrollView::OnFirstFrame() {
    RefrenshItemScale();  // Also for the cards that are about to be taken out.
    // Runs from the back, because TakeOut erases from itemRects and would shift the cards still to
    // be visited. Card 0 is left in the row even when hidden.
    for (int i = static_cast<int>(itemRects.size()) - 1; i > 0; --i)
        if (!itemRects[i]->IsActiveSelf()) TakeOut(i);
    SetRestPosition();
    RefrenshItemScale();

    onValueChanged.Add(*this, [this](Vec2 position) { FollowScrolling(position); });
    btnLeft->onClick.Add(*this, [this] { PressArrow(false); });
    btnRight->onClick.Add(*this, [this] { PressArrow(true); });
}

void MainScrollView::OnDisable() {
    ScrollPane::OnDisable();
    // Hidden in mid-drag, it would never hear of the release, and the arrows would stay deaf.
    if (isOndrag && !slide_.IsRunning()) OnEndDrag({});
}

// With cards A B C D E and C in the centre, a move to the left gives B C D E A. D now has index 2,
// and dropping the offset from -614 to 0 shows it exactly where it already stood.
void MainScrollView::OnContentMove(bool isLeft) {
    if (!HasEnoughCards()) return;
    if (isLeft) {
        itemRects.front()->BringToFront();
        TakeCardsFromContent();
    } else {
        itemRects.back()->SetSiblingIndex(0);
        std::rotate(itemRects.begin(), itemRects.end() - 1, itemRects.end());
    }
    // Scalings still under way would overwrite the final scales set next. Fades are left to run
    // out.
    Kill(scalings_);
    for (int i = 0; i < std::ssize(itemRects); ++i) itemRects[i]->SetLocalScale(CardScale(i == middle - 1));
    SetOffset(0);
    velocity = {};  // Or an elastic end that the slide has touched would push the row on.
    initMiddlePos = itemRects[middle - 1]->Position();
}

void MainScrollView::RefrenshItemScale() {
    Kill(fades_);
    Kill(scalings_);
    // Forgets the last choice, so the next Highlight starts its tweens even for the same card.
    highlighted_ = nullptr;
    for (int i = 0; i < contentRect->ChildCount(); ++i) {
        SceneObject& card = contentRect->Child(i);
        const bool isCentre = i == middle - 1;
        card.SetLocalScale(CardScale(isCentre));
        if (const auto overlay = OverlayOf(card)) overlay->SetColor(kDimming.WithAlpha(Dimness(isCentre)));
        if (isCentre) initMiddlePos = card.Position();
    }
}

void MainScrollView::OnPlayerDataChange() {
    if (!Object().IsActive() || !contentRect) return;
    if (DataMgr::IsOrganic()) {
        const auto hidden = std::ranges::find_if(itemRects, [](const auto& card) { return !card->IsActiveSelf(); });
        if (hidden != itemRects.end()) TakeOut(static_cast<int>(hidden - itemRects.begin()));
    } else {
        for (int i = 0; i < std::ssize(itemOrganicFades); ++i) {
            itemOrganicFades[i]->SetParent(contentRect);
            // The count already includes the card just put back: with four cards left and two
            // taken out, the first goes to index 0 and the second to 6 / 2 = 3.
            itemOrganicFades[i]->SetSiblingIndex(i * contentRect->ChildCount() / 2);
        }
        TakeCardsFromContent();
    }
    // The third place is the one that kBalancedCount assumes: in a row of five it lies on the
    // pivot.
    middle = 3;
    SetRestPosition();
    RefrenshItemScale();
}

void MainScrollView::OnBeginDrag(const PointerEvent& event) {
    lastDragPos = event.WorldPosition();
    slide_.Kill();  // The drag takes over, and its end completes the move.
}

void MainScrollView::OnDrag(const PointerEvent& event) {
    if (!HasEnoughCards()) return;
    isOndrag = true;
    // Once the row is a whole cell away, further movement is ignored until the release, when
    // OnEndDrag hands the card round.
    if (std::abs(Offset()) >= cellWidth) return;
    const SceneObject& space = *contentRect->Parent();
    // Both points are converted into the space in which the content's local position is measured,
    // so the difference can be added to the offset directly.
    const float moved = space.ToLocal(event.WorldPosition()).x - space.ToLocal(lastDragPos).x;
    lastDragPos = event.WorldPosition();
    SetOffset(Offset() + moved);
    // A row standing left of rest brings in the card on the right, hence the changed sign. At
    // offset 0 the centre card is chosen again.
    Highlight(-static_cast<int>(glm::sign(Offset())));
}

void MainScrollView::OnEndDrag(const PointerEvent&) {
    isOndrag = false;
    if (!HasEnoughCards() || Offset() == 0) return;
    const bool isLeft = Offset() < 0;
    // There is no way back to the old card: released at -200, the row slides on to -614.
    std::abs(Offset()) >= cellWidth ? OnContentMove(isLeft) : Slide(isLeft, kReleaseSeconds);
}

// Guarantees that indices middle - 2 to middle exist, which Highlight relies on. With middle at 3
// it takes at least four cards.
bool MainScrollView::HasEnoughCards() const {
    return contentRect && middle >= 2 && std::ssize(itemRects) > middle;
}

void MainScrollView::TakeOut(int index) {
    itemRects[index]->SetParent(Object());
    itemOrganicFades.push_back(itemRects[index]);
    itemRects.erase(itemRects.begin() + index);
}

void MainScrollView::TakeCardsFromContent() {
    itemRects = contentRect->Children();
    for (const auto& card : itemRects) card->SetActive(true);
}

void MainScrollView::SetRestPosition() {
    initContentPos = contentRect->LocalPosition();
    // Six cards give 307 and four give -307, which puts index 2 in the centre either way. With
    // fewer cards than middle the row keeps its present x.
    if (std::ssize(itemRects) >= middle) initContentPos.x = (std::ssize(itemRects) - kBalancedCount) * kHalfCell;
    SetOffset(0);
}

float MainScrollView::Offset() const {
    return contentRect->LocalPosition().x - initContentPos.x;
}

void MainScrollView::SetOffset(float offset) {
    Vec3 position = contentRect->LocalPosition();
    position.x = initContentPos.x + offset;
    contentRect->SetLocalPosition(position);
}

void MainScrollView::FollowScrolling(Vec2 position) {
    if (isOndrag) return;
    const float change = position.x - std::exchange(lastVec2, position).x;
    // Direction and distance must agree, so a row that is already on its way back is not moved on.
    const bool isLeft = change > 0 && Offset() < -cellWidth, isRight = change < 0 && Offset() > cellWidth;
    if (!HasEnoughCards() || (!isLeft && !isRight)) return;
    OnContentMove(isLeft);
    Highlight(0);
}

void MainScrollView::PressArrow(bool isLeft) {
    if (isOndrag || !HasEnoughCards()) return;
    Highlight(isLeft ? 1 : -1);
    Slide(isLeft, kChangeSeconds);
}

void MainScrollView::Slide(bool isLeft, float seconds) {
    isOndrag = true;
    // The target is absolute, so a slide that starts from a partly dragged row covers just the
    // rest of the cell.
    slide_ = MoveLocal(*contentRect, Axis::X, initContentPos.x + (isLeft ? -cellWidth : cellWidth), seconds);
    slide_.OnComplete([self = HandleTo(this), isLeft] {
        if (!self) return;
        // The lock is released after the move, so FollowScrolling ignores any scroll event raised
        // by it.
        self->OnContentMove(isLeft);
        self->isOndrag = false;
    });
}

void MainScrollView::Highlight(int side) {
    const Handle<SceneObject> chosen = itemRects[middle - 1 + side];
    // OnDrag calls this for each movement; without the early return the tweens would start over
    // each time and hardly progress.
    if (std::exchange(highlighted_, chosen) == chosen) return;
    Kill(fades_);
    Kill(scalings_);
    // All of them: a drag that turns back leaves the other neighbour half brought out.
    for (const auto& card : itemRects) {
        scalings_.push_back(Scale(*card, CardScale(card == chosen), kChangeSeconds));
        if (const auto overlay = OverlayOf(*card))
            fades_.push_back(Fade(*overlay, Dimness(card == chosen), kChangeSeconds));
    }
}

}  // namespace tessaline
