/*
 * Plays a merge on screen as the cascade reports it. InLinkAreaCanLink marks the group and sends
 * its pieces sliding, LevelUp changes the origin, and EndMerge lets it rest again.
 */
#include "engine/tween/Tweens.h"
#include "game/board/BoardSounds.h"
#include "game/board/Item.h"
#include "game/board/ItemManager.h"
#include "game/board/UIGame.h"

namespace tessaline {

void Item::InLinkAreaCanLink(const Cascade::Merge& merge) {
    UIGame& board = *UIGame::Instance();
    Group group;
    for (const GroupMember& member : merge.group) {
        // Each member must still be on the scene's board, so none is taken off until this loop is
        // done. `group` keeps the order of `merge.group`, whose indexes SlidePath returns.
        Item& piece = *board.FindItemWithPos(member.cell);
        ItemManager::Instance()->cur_sort = piece.hcSort = member.branch;
        piece.is_link = true;
        group.emplace_back(piece);
    }
    is_check = true;
    // Every path is taken before any piece on it has moved.
    for (std::size_t k = group.size() - 1; k > 0; --k) {
        // Going from last to first works because a path holds only indexes below k. The origin,
        // index 0, stays.
        Item& piece = *group[k];
        board.TakeOffBoard(piece);
        std::vector<Vec3> path;
        for (const std::size_t passed : SlidePath(merge.group, k)) path.push_back(group[passed]->Object().Position());
        piece.move->MoveToLink(piece.Object(), path, nullptr);
    }
}

void Item::LevelUp(int level) {
    Object().SetParent(UIGame::Instance()->Items);
    Play(kLevelUpSound);
    lvUpEff->PlayEffect();
    Object().BringToFront();
    // Sets numLv, which LvUpAn reads to choose between pop and shrink.
    SetLevel(level);
    LvUpAn();
}

void Item::LvUpAn() {
    SceneObject& picture = img->Object();
    picture.SetLocalScale(1.3f);
    // Both forms last kLevelUpSeconds, the time the cascade leaves before the MergeEnd.
    scaling_ = numLv > kTopLevel ? Scale(picture, 0, kLevelUpSeconds)
                                 : Sequence(picture)
                                       .Append(Scale(picture, 0.75f, kLevelUpSeconds / 2))
                                       .Append(Scale(picture, 1, kLevelUpSeconds / 2));
}

void Item::EndMerge() {
    is_link = is_check = false;
}

}  // namespace tessaline
