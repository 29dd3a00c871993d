/*
 * Builds and sizes a list that shows many entries with few objects. The first layout with a real
 * viewport size starts RebuildList, which measures the template, works out how many items fill the
 * view and then calls SetNumItems to create, size and fill. Until m_HasInit is set, CanFill is
 * false and the setters merely store their values for that build. GetLoopIndex turns the scroll
 * position into the first visible line, on which the placing of items rests.
 */
#include "framework/widgets/ScrollView.h"

#include <algorithm>

#include "engine/ui/RowLayout.h"

namespace tessaline {
namespace {

/// Leaves an int room to count on past the last entry.
constexpr unsigned kMostEntries = 1 << 30;

}  // namespace

EnumNames<ScrollView::MotionType> NamesOf(ScrollView::MotionType) {
    return {{"Horizontal", ScrollView::MotionType::Horizontal}, {"Vertical", ScrollView::MotionType::Vertical}};
}

void ScrollView::Margin::Describe(Fields& fields) {
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
}

void ScrollView::AttachSnap::Describe(Fields& fields) {
    fields("VelocityThreshold", VelocityThreshold);
    fields("Duration", Duration);
}

void ScrollView::Describe(Fields& fields) {
    fields("m_ViewPort", viewport);
    fields("m_Content", content);
    fields("m_Prefab", m_Prefab);
    fields("m_NumItems", m_NumItems);
    fields("m_MotionType", m_MotionType);
    fields("m_MovementType", movementType);
    fields("m_Elasticity", elasticity);
    fields("m_Inertia", inertia);
    fields("m_DecelerationRate", decelerationRate);
    fields("m_ScrollSensitivity", scrollSensitivity);
    fields("m_Margin", m_Margin);
    fields("m_FixedCount", m_FixedCount);
    fields("m_ItemSize", m_ItemSize);
    fields("m_Space", m_Space);
    fields("m_Loop", m_Loop);
    fields("m_AutoAttach", m_AutoAttach);
    fields("m_AttachSnap", m_AttachSnap);
    fields("m_ScaleCurve", m_ScaleCurve);
    fields("m_ScaleAnimation", m_ScaleAnimation);
    fields("m_HorizontalScrollbar", bars[0].scrollbar);
    fields("m_VerticalScrollbar", bars[1].scrollbar);
    fields("m_HorizontalScrollbarVisibility", bars[0].visibility);
    fields("m_VerticalScrollbarVisibility", bars[1].visibility);
    fields("m_HorizontalScrollbarSpacing", bars[0].spacing);
    fields("m_VerticalScrollbarSpacing", bars[1].spacing);
    fields("m_OnValueChanged", onValueChanged);
    fields("m_OnItemRender", m_OnItemRender);
    fields.Action("BackTop", [this] { BackTop(); });
    fields.Action("RefreshList", [this] { RefreshList(); });
    fields.Action("ResetList", [this] { ResetList(); });
}

void ScrollView::SetPrefab(Handle<SceneObject> prefab) {
    for (const ItemInfo& item : std::exchange(m_VirtualItems, {})) item.Destroy();
    m_Prefab = std::move(prefab);
    m_ItemSize = m_Prefab ? m_Prefab->Size() : Vec2{};
    if (m_Prefab) m_Prefab->SetActive(false);
}

void ScrollView::SetNumItems(unsigned count) {
    m_NumItems = count;
    if (!CanFill()) return;
    // A loop needs the full set even for a few entries, since they repeat within the view. Items
    // are never removed here; surplus ones are hidden when items are assigned.
    CreateItems(m_Loop ? m_MaxInit : std::min(Count(), m_MaxInit));
    // A partly filled line counts as a whole one: ten entries at three per line make four lines.
    m_TotalLine = Count() / PerLine() + (Count() % PerLine() > 0);
    content->SetSize(ContentSize());
    UpdatePosition(true);
}

void ScrollView::SetLoop(bool loop) {
    // A short plain list may own fewer items than the view holds, so the loop's missing ones are
    // made first.
    if (loop) CreateItems(m_MaxInit);
    m_Loop = loop;
    UpdatePosition(true);
}

Handle<SceneObject> ScrollView::CreateItem() const {
    if (!m_Prefab || !content) return nullptr;
    SceneObject& item = m_Prefab->Instantiate(content);
    item.SetPosition(m_Prefab->Position());
    item.SetSize(m_Prefab->Size());
    item.SetLocalScale(1);
    return item;
}

float ScrollView::GetViewSize() const {
    return viewport ? viewport->Size()[Axis()] : 0;
}

float ScrollView::GetCellSize(int axis) const {
    return (m_ItemSize + m_Space)[axis < 0 ? Axis() : axis];
}

void ScrollView::OnLayout() {
    Scroller::OnLayout();
    // Layouts that come while a build is pending or after it is done must not start another.
    if (m_HasInit || buildPending_ || !content || !viewport) return;
    buildPending_ = viewport->Size().x > 0 && viewport->Size().y > 0;
    if (buildPending_) ResetList();
}

void ScrollView::OnDisable() {
    Scroller::OnDisable();
    // Lets a later layout start the build again if disabling cut it short.
    buildPending_ = false;
}

Routine ScrollView::RebuildList() {
    if (!CanFill()) co_await NextFrame();
    co_await EndOfFrame();
    buildPending_ = false;
    // The content may have been destroyed during the wait.
    if (!content) co_return;

    Placement placement = content->GetPlacement();
    // Item positions and GetLoopIndex both count from the top left corner, so the content is
    // pinned there.
    placement.anchorMin = placement.anchorMax = placement.pivot = {0, 1};
    content->SetPlacement(placement);
    // Destroys the old items and reads the template's size, which the line count below depends on.
    SetPrefab(m_Prefab);
    // No number of items without a size would fill the view.
    const int lines = GetCellSize() < 1 ? 0 : static_cast<int>(std::ceil(GetViewSize() / GetCellSize())) + 1;
    // A view of 500 with cells of 120 takes 5 lines plus one, so 18 items at three per line. The
    // limit keeps m_StartIdx + m_MaxInit within an int.
    m_MaxInit = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{PerLine()} * lines, 0, kMostEntries / 2));
    // Left enabled, these would size the content and place the items by their own rules.
    if (auto* fitter = content->FirstComponent<FitToRow>()) fitter->SetEnabled(false);
    if (auto* row = content->FirstComponent<RowLayout>()) row->SetEnabled(false);
    // Must come before SetNumItems, which does nothing while CanFill is false.
    m_HasInit = true;
    SetNumItems(m_NumItems);
}

// CanFill vouches for the template and the content, so CreateItem's result can be dereferenced.
void ScrollView::CreateItems(int wanted) {
    while (CanFill() && std::ssize(m_VirtualItems) < wanted) m_VirtualItems.emplace_back(*CreateItem());
}

int ScrollView::Count() const {
    return static_cast<int>(std::min(m_NumItems, kMostEntries));
}

int ScrollView::PerLine() const {
    return static_cast<int>(std::clamp(m_FixedCount, 1u, kMostEntries));
}

Vec2d ScrollView::ContentSize() const {
    if (!CanFill()) return Scroller::ContentSize();
    Vec2d cells(PerLine());
    cells[Axis()] = m_TotalLine;
    // There is one gap fewer than cells: three lines of 100 with a space of 10 take 320 before
    // margins. The maximum keeps an empty list from counting a gap of -1.
    Vec2d size = Vec2d(m_ItemSize) * cells + Vec2d(m_Space) * glm::max(cells - 1.0, 0.0) +
                 Vec2d(m_Margin.left, m_Margin.top) + Vec2d(m_Margin.right, m_Margin.bottom);
    const int across = 1 - Axis();
    size[across] = std::max<double>(size[across], viewport->Size()[across]);
    return size;
}

int ScrollView::GetLoopIndex(double offset) const {
    if (GetCellSize() < 1) return 0;
    const double passed = (std::nearbyint(ContentPosition()[Axis()]) + offset) * Onward() - Inset()[Axis()];
    const double last = std::floor(static_cast<double>(kMostEntries) / PerLine());
    return static_cast<int>(std::clamp(std::floor(passed / GetCellSize()), m_Loop ? -last : 0, last));
}

int ScrollView::GetLoopPosition(int index, int length) {
    if (length <= 0) return 0;
    // The remainder takes the sign of the index: -1 % 5 is -1, which becomes 4.
    const int rest = index % length;
    return rest < 0 ? rest + length : rest;
}

}  // namespace tessaline
