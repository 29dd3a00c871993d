#pragma once

#include <limits>

#include "engine/tween/Curve.h"
#include "engine/ui/Scroller.h"

namespace tessaline {

/// A list or grid of any length that keeps only the item objects that fit the view, and one line more. It builds
/// itself from `m_Prefab` after its first layout; the listeners of `m_OnItemRender` fill the items.
class ScrollView : public Scroller {
public:
    enum class MotionType { Horizontal, Vertical };

    using ScrollRectEvent = Event<Vec2>;
    /// The entry, and the item that is to show it.
    using ScrollRenderEvent = Event<int, SceneObject&>;

    /// As a target: the line nearest the view's leading edge.
    static constexpr int kNearestLine = std::numeric_limits<int>::max();

    struct Margin {
        int left = 0, right = 0, top = 0, bottom = 0;

        void Describe(Fields& fields);
    };

    struct AttachSnap {
        float VelocityThreshold = 0.5f;
        float Duration = 0.3f;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    Handle<SceneObject> Prefab() const { return m_Prefab; }
    /// Destroys the items; ResetList makes new ones.
    void SetPrefab(Handle<SceneObject> prefab);
    unsigned NumItems() const { return m_NumItems; }
    void SetNumItems(unsigned count);
    /// A list that loops has no ends, whatever its movement type.
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);

    /// Builds the list anew at the end of the frame.
    void ResetList() { StartRoutine(RebuildList()); }
    /// Has every item in view filled again.
    void RefreshList() { UpdatePosition(true); }

    /// Eases to a line, which in a plain list is an entry, stopping at an end. A loop goes the shorter way round.
    void ScrollTo(int index, float duration);
    void BackTop() { ScrollTo(0, 0); }

    /// A copy of the template under the content; none without a template.
    Handle<SceneObject> CreateItem() const;
    float GetViewSize() const;
    /// An item and its gap; by default on the scroll axis.
    float GetCellSize(int axis = -1) const;

    /// `index` wrapped onto 0 … length − 1; 0 for an empty list.
    static int GetLoopPosition(int index, int length);
    static float EaseInOutCubic(float start, float end, float value);

    void OnEndDrag(const PointerEvent& event) override;

    MotionType m_MotionType = MotionType::Vertical;
    Margin m_Margin;
    /// Items in a line.
    unsigned m_FixedCount = 1;
    /// Taken from the template when the list is built.
    Vec2 m_ItemSize;
    Vec2 m_Space;
    /// Comes to rest on a line.
    bool m_AutoAttach = false;
    AttachSnap m_AttachSnap;
    /// Scales each item by `m_ScaleAnimation` of its distance from the viewport's pivot, in view sizes.
    bool m_ScaleCurve = false;
    Curve m_ScaleAnimation{{{0, 1}, {1, 0.5f}}};
    ScrollRenderEvent m_OnItemRender;

protected:
    void OnLayout() override;
    void OnDisable() override;

    bool Scrolls(int axis) const override { return axis == Axis(); }
    bool HasEnds() const override { return !m_Loop && Scroller::HasEnds(); }
    Vec2d ContentSize() const override;
    void Advance(float seconds) override;
    void OnMoved() override;
    double NextFrameIn() const override { return autoScrollState.Enable ? 0 : Scroller::NextFrameIn(); }

private:
    struct AutoScrollState {
        bool Enable = false;
        float Duration = 0;
        double StartTime = 0;
        Vec2d EndScrollPosition;
    };

    struct ItemInfo {
        explicit ItemInfo(SceneObject& item);

        void SetPosition(Vec2 position) const { transform->SetAnchoredPosition(position); }
        void SetScale(float scale) const { transform->SetLocalScale(scale); }
        void UpdateIndex(int index, int length);
        void UpdateActive() const { transform->SetActive(active); }
        void Destroy() const;

        Handle<SceneObject> transform;
        /// Counts on through the repeats of a loop, in both directions.
        int virtualIndex = std::numeric_limits<int>::max();
        int actualIndex = std::numeric_limits<int>::max();
        bool active = false;
        bool renderable = false;
    };

    int Axis() const { return static_cast<int>(m_MotionType); }
    /// The sign of the content's movement toward later lines.
    int Onward() const { return m_MotionType == MotionType::Vertical ? 1 : -1; }
    int Count() const;
    int PerLine() const;
    /// Where the first item begins, from the content's top left corner, rightward and downward.
    Vec2d Inset() const;
    bool CanFill() const { return m_HasInit && content && m_Prefab && viewport; }

    Routine RebuildList();
    void CreateItems(int wanted);
    void UpdatePosition(bool forceRender);
    void AssignItems();
    Vec2d ItemPosition(int virtualIndex) const;
    void ScaleItems() const;

    int GetLoopIndex(double offset) const;
    int GetClosestLoopIndex(int target) const;
    Vec2d CalculateClosestPosition(int target) const;
    void Attach() { ScrollTo(kNearestLine, m_AttachSnap.Duration); }
    void AdvanceAutoScroll();

    Handle<SceneObject> m_Prefab;
    unsigned m_NumItems = 0;
    bool m_Loop = false;

    bool m_HasInit = false;
    bool buildPending_ = false;
    int m_TotalLine = 0;
    int m_MaxInit = 0;
    int m_StartIdx = 0, m_EndIdx = 0;
    int m_CurLine = 0;
    std::vector<ItemInfo> m_VirtualItems;
    AutoScrollState autoScrollState;

    // Scratch for AssignItems: the item at each virtual index from m_StartIdx on, and the items that are free.
    std::vector<ItemInfo*> tmpContains, tmpPool;
};

EnumNames<ScrollView::MotionType> NamesOf(ScrollView::MotionType);

}  // namespace tessaline
