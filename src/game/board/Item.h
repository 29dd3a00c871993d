#pragma once

#include "engine/physics/Area.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Handlers.h"
#include "game/board/Cascade.h"
#include "game/board/Grid.h"
#include "game/board/MoveScript.h"
#include "game/effects/GlimoraLoopScript.h"

namespace tessaline {

/// A piece: first in the ready area, then on a cell, and at last on its way out. It reads the gestures made on it and
/// leaves the moves to UIGame; it shows the merges that the board's Cascade decides.
class Item : public Component, public DragHandler, public ClickHandler, public PressHandler, public TriggerHandler {
public:
    using Group = std::vector<Handle<Item>>;

    void Describe(Fields& fields) override;

    // Item.cpp: looks and life

    void SetLevel(int level);
    /// Rises from below to a slot of the ready area.
    void FlyIn(Vec3 slot);
    /// To another slot, from wherever it is now.
    void MoveToSlot(Vec3 slot, float seconds);
    /// Stands on the cell at once, full-grown and still.
    void StandOn(Grid& cell);
    /// From here on it takes no input, joins no merge, and is neither placed nor saved.
    void Leave();
    /// Leaves with a full turn, shrinking to nothing.
    void SpinAway();
    bool IsLeaving() const { return leaving_; }
    /// On a cell, and not in a merge.
    bool IsAtRest() const { return !CanDrag && !leaving_ && !is_link; }

    /// The wobble that marks the bomb's targets.
    void ShakeAn(bool anPlay);
    void PropStateAnStart();
    void PropStateAnEnd();
    void PrintInfo() const;

    // ItemInput.cpp

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnTriggerEnter(Area& other) override { Touch(other, true); }
    /// Asks again every frame, as a merge may free the cell under a piece that is held still.
    void OnTriggerStay(Area& other) override { Touch(other, true); }
    void OnTriggerExit(Area& other) override { Touch(other, false); }

    // ItemMerge.cpp: what the cascade decided, shown. None of these waits: the cascade says when each comes.

    /// As the origin of `merge`: the rest of its group leaves the board and slides in.
    void InLinkAreaCanLink(const Cascade::Merge& merge);
    /// Takes `level`, with its sound and effect.
    void LevelUp(int level);
    /// The pop of a level-up; past the top level, a shrink to nothing.
    void LvUpAn();
    /// Its merge is over, and it joins groups again.
    void EndMerge();
    bool InLinkArea(const Item& tagItem) const { return ShareAnEdge(self_pos, tagItem.self_pos); }

    /// 8 only while a merged level 7 vanishes.
    int numLv = 1;
    Cell self_pos;
    Handle<Image> img;
    Handle<MoveScript> move;
    /// Part of a running merge.
    bool is_link = false;
    bool is_ready = false;
    /// The origin of a running check.
    bool is_check = false;
    float upTime = 0;
    Handle<GlimoraLoopScript> lvUpEff;
    Tween twinkleAn;
    /// Over the trash bin.
    bool delete_ = false;
    /// On its way home, when it ignores cells and taps.
    bool back = false;
    /// Came onto the board without being dragged there.
    bool load = false;
    /// The slot of a pair's piece: 0 left, 1 top, 2 right, 3 bottom. A single piece has none, and does not turn.
    int roatIndex = -1;
    int hcSort = 0;
    static inline const auto& checkArea = kNeighbourOffsets;
    bool CanDrag = true;
    /// Where the ready area goes back to after this piece's drag.
    Vec3 startPos;
    /// The free cell under a ready piece; a placed piece's own.
    Handle<Grid> choiceGrid;

protected:
    void OnCreate() override;

private:
    bool IsReady() const { return CanDrag && !leaving_; }
    void StopMoving();
    void Touch(const Area& other, bool touching);

    /// Wider than the picture, so that a thumb cannot miss the gap in a pair.
    Handle<SceneObject> grip_;
    Tween moving_, scaling_;
    bool leaving_ = false;
};

/// Rocks an object from side to side until it is killed.
Tween Wobble(SceneObject& object);

}  // namespace tessaline
