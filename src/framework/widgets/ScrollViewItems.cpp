/*
 * Recycles a fixed set of items as the list scrolls. OnMoved leads to UpdatePosition, which works
 * out the range of virtual indices from the first visible line; AssignItems gives each index an
 * item, and the listeners then fill it. Virtual indices run on through a loop's repeats, while
 * listeners receive the wrapped entry index.
 */
#include "framework/widgets/ScrollView.h"

#include <algorithm>

namespace tessaline {
namespace {

/// The content's object never stands much further from home than this, where a float is still good to 1/500 unit.
constexpr double kOriginStep = 16384;

}  // namespace

ScrollView::ItemInfo::ItemInfo(SceneObject& item) : transform(item) {
    Placement placement = item.GetPlacement();
    // Written out before the anchors are joined, since a stretched item would otherwise lose the
    // size its anchors gave it.
    placement.size = item.Size();
    placement.anchorMin = placement.anchorMax = {0, 1};
    placement.pivot = Vec2{0.5f};
    item.SetPlacement(placement);
    item.SetActive(false);
}

void ScrollView::ItemInfo::UpdateIndex(int index, int length) {
    virtualIndex = index;
    actualIndex = GetLoopPosition(index, length);
    if (length > 0) transform->name = std::to_string(actualIndex);
}

void ScrollView::ItemInfo::Destroy() const {
    if (transform) transform->Destroy();
}

void ScrollView::OnMoved() {
    UpdatePosition(false);
    ScaleItems();
}

void ScrollView::UpdatePosition(bool forceRender) {
    const int line = GetLoopIndex(0);
    if (!CanFill() || (line == m_CurLine && !forceRender)) return;
    m_CurLine = line;
    m_StartIdx = PerLine() * line;
    m_EndIdx = m_StartIdx + (Count() > 0 ? m_MaxInit : 0);
    // A plain list stops at its last entry. After the count has shrunk, the end may even lie
    // before the start, which AssignItems treats as an empty range.
    if (!m_Loop) m_EndIdx = std::min(m_EndIdx, Count());
    AssignItems();
    ScaleItems();

    // By index: a listener may change the list.
    for (std::size_t i = 0; i < m_VirtualItems.size(); ++i) {
        // Works on a copy, because the listener may make the vector reallocate.
        const ItemInfo item = m_VirtualItems[i];
        // Cleared before the listener runs, so an item is not filled twice for one assignment.
        m_VirtualItems[i].renderable = false;
        item.UpdateActive();
        if (item.renderable) m_OnItemRender.Invoke(item.actualIndex, *item.transform);
    }
}

void ScrollView::AssignItems() {
    // Items still in range keep their index; the rest are reused. When the range moves from 4–9 to
    // 6–11, the items of 4 and 5 take 10 and 11.
    tmpContains.assign(std::max(m_EndIdx - m_StartIdx, 0), nullptr);
    tmpPool.clear();
    for (ItemInfo& item : m_VirtualItems) {
        item.active = item.renderable = false;
        const bool inView = item.virtualIndex >= m_StartIdx && item.virtualIndex < m_EndIdx;
        (inView ? tmpContains[item.virtualIndex - m_StartIdx] : tmpPool.emplace_back()) = &item;
    }

    // At position 40000 the origin is 32768, leaving 7232 for the object itself. Items are shifted
    // by the same origin to match.
    const Vec2d origin = glm::trunc(ContentPosition() / kOriginStep) * kOriginStep;
    SetOrigin(origin);
    auto nextFree = tmpPool.begin();
    for (int index = m_StartIdx; index < m_EndIdx; ++index) {
        ItemInfo* item = tmpContains[index - m_StartIdx];
        if (!item && nextFree == tmpPool.end()) continue;
        if (!item) item = *nextFree++;
        // Also for an item that stays: the origin or the length of the loop may have changed.
        item->SetPosition(ItemPosition(index) + origin);
        item->UpdateIndex(index, Count());
        item->active = item->renderable = true;
    }
}

Vec2d ScrollView::Inset() const {
    Vec2d inset{m_Margin.left, m_Margin.top};
    if (m_Loop) inset[Axis()] = 0;
    return inset;
}

Vec2d ScrollView::ItemPosition(int virtualIndex) const {
    const int place = GetLoopPosition(virtualIndex, PerLine());
    // Taking off the place first makes the division exact below zero too: with three per line,
    // index -1 has place 2 and line -1, where -1 / 3 would give 0.
    const int line = (virtualIndex - place) / PerLine();
    Vec2d cell(place);
    cell[Axis()] = line;
    const Vec2d centre = Inset() + cell * Vec2d(m_ItemSize + m_Space) + Vec2d(m_ItemSize) / 2.0;
    return {centre.x, -centre.y};
}

void ScrollView::ScaleItems() const {
    if (!m_ScaleCurve || GetViewSize() <= 0) return;
    for (const ItemInfo& item : m_VirtualItems) {
        if (!item.active) continue;
        const float distance = std::abs(viewport->ToLocal(item.transform->Position())[Axis()]);
        item.SetScale(m_ScaleAnimation.Evaluate(distance / GetViewSize()));
    }
}

}  // namespace tessaline
