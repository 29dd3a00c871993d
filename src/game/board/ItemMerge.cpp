#include "engine/platform/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/data/DataMgr.h"
#include "game/board/BoardSounds.h"
#include "game/board/Item.h"
#include "game/board/ItemManager.h"
#include "game/board/UIGame.h"

namespace tessaline {

Task Item::InLinkAreaCanLink(Group linkList) {
    const UIGame& board = *UIGame::Instance();
    const auto members = FindGroup(self_pos, [&](Cell cell) {
        const auto other = board.FindItemWithPos(cell);
        return other && other->numLv == numLv && other->IsAtRest();
    });
    for (const GroupMember& member : members) {
        Item& piece = member.cell == self_pos ? *this : *board.FindItemWithPos(member.cell);
        if (is_check) ItemManager::Instance()->cur_sort = member.branch;
        piece.hcSort = ItemManager::Instance()->cur_sort;
        piece.is_link = true;
        linkList.emplace_back(piece);
    }
    if (!is_check) co_return;

    if (members.size() < kSmallestMerge) {
        for (const auto& piece : linkList) piece->is_link = false;
    } else {
        const Group group(linkList.end() - std::ssize(members), linkList.end());
        nextCheckAt_ = Time::Now() + kSlideSeconds + kLevelUpSeconds;
        co_await Absorb(group, members);
        if (!leaving_) co_await LevelUp();
    }
    is_check = false;
}

Task Item::Absorb(Group group, std::vector<GroupMember> members) {
    UIGame& board = *UIGame::Instance();
    rising_ = true;
    // From the far end, so that every path is taken while the pieces on it still stand on their cells.
    for (std::size_t k = group.size() - 1; k > 0; --k) {
        Item& piece = *group[k];
        board.TakeOffBoard(piece);  // First, so that the point is never saved with the piece.
        if (piece.numLv == kTopLevel) board.ScoreChange(1);
        std::vector<Vec3> path;
        for (const std::size_t passed : SlidePath(members, k)) path.push_back(group[passed]->Object().Position());
        Task slide = piece.move->MoveToLink(piece.Object(), path, nullptr);
        if (k == 1) co_await std::move(slide);  // They all take as long.
    }
}

Task Item::LevelUp() {
    UIGame& board = *UIGame::Instance();
    Object().SetParent(board.Items);
    Play(kLevelUpSound);
    lvUpEff->PlayEffect();
    Object().BringToFront();
    rising_ = false;
    SetLevel(numLv + 1);
    // The board last written may be from before this merge began, when the pieces it took were still on it.
    ItemManager::Instance()->WriteLayout(*DataMgr::playerData);
    board.ScoreChange(1);

    co_await LvUpAn();
    if (leaving_) co_return;
    ItemManager::Instance()->SaveItemLayout();
    is_link = false;
    is_check = true;
    nextCheckAt_.reset();
    InLinkAreaCanLink({});  // The cascade, which nobody waits for.
}

std::optional<double> Item::NextCheckIn() const {
    if (!nextCheckAt_ || leaving_) return std::nullopt;
    return std::max(*nextCheckAt_ - Time::Now(), 0.0);
}

Task Item::LvUpAn() {
    const bool vanishes = numLv > kTopLevel;
    SceneObject& picture = img->Object();
    picture.SetLocalScale(1.3f);
    scaling_ = vanishes ? Scale(picture, 0, kLevelUpSeconds)
                        : Sequence(picture)
                              .Append(Scale(picture, 0.75f, kLevelUpSeconds / 2))
                              .Append(Scale(picture, 1, kLevelUpSeconds / 2));
    co_await Seconds(kLevelUpSeconds);
    if (!vanishes || leaving_) co_return;
    UIGame::Instance()->TakeOffBoard(*this);
    ItemManager::Instance()->SaveItemLayout();
    Object().Destroy();
}

}  // namespace tessaline
