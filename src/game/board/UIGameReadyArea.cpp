#include <algorithm>

#include "engine/platform/Random.h"
#include "framework/data/DataMgr.h"
#include "game/board/ItemManager.h"
#include "game/board/UIGame.h"

namespace tessaline {
namespace {

/// Clockwise from the left, as Item::roatIndex counts them.
const std::array<Vec3, 4> kSlots{{{-90, 0, 0}, {0, 90, 0}, {90, 0, 0}, {0, -90, 0}}};
constexpr int kLeft = 0, kRight = 2;

constexpr float kTurnSeconds = 0.5f;
constexpr float kSecondsBetweenTurns = 0.6f;

bool HasSlot(const Item& piece) {
    return piece.roatIndex >= 0 && piece.roatIndex < std::ssize(kSlots);
}
int NextSlot(const Item& piece) {
    return (piece.roatIndex + 1) % static_cast<int>(kSlots.size());
}

}  // namespace

Item::Group UIGame::ReadyPieces() const {
    Item::Group pieces;
    for (int i = 0; i < readyMove->ChildCount(); ++i)
        if (const auto piece = readyMove->Child(i).GetComponent<Item>(); !piece->IsLeaving()) pieces.push_back(piece);
    return pieces;
}

bool UIGame::HasDoubleSpace() const {
    const auto isFree = [this](Cell cell) { return IsOnBoard(cell) && GridIsNull(cell); };
    return std::ranges::any_of(AllCells(), [&](Cell cell) {
        return isFree(cell) && std::ranges::any_of(checkArea, [&](Cell offset) { return isFree(cell + offset); });
    });
}

void UIGame::DealNext() {
    // By the cells and not by IsLost, which also counts the pieces that a new round is clearing away.
    if (std::ranges::any_of(AllCells(), std::bind_front(&UIGame::GridIsNull, this))) ReadyAreaCreate(HasDoubleSpace());
}

void UIGame::ReadyAreaCreate(bool DoubleSpace) {
    const auto draw = [](int count) {
        return ItemManager::Instance()->ChoiceRate(DataMgr::playerData->Bureauscore, count);
    };
    // Under `test` all draws are alike, so a pair could never be completed.
    if (!DoubleSpace || test || Random::Game().Below(0, 2) == 0) return LoadReadyItem(1, draw(1), 0);
    const int first = draw(2);
    int second = draw(2);
    while (second == first) second = draw(2);
    LoadReadyItem(2, first, second);
}

void UIGame::LoadReadyItem(int index, int lv, int lv2) {
    if (index == 1) return CreatePiece(*readyMove, lv).FlyIn({0, 0, 0});

    const auto deal = [this](int level, int slot) -> Item& {
        Item& piece = CreatePiece(*readyMove, level);
        piece.roatIndex = slot;
        piece.FlyIn(kSlots[slot]);
        return piece;
    };
    deal(lv, kLeft);
    Item& second = deal(lv2, kRight);
    // The lower level is checked first, so that its cascade can take the higher one along.
    if (lv2 < lv) second.Object().SetSiblingIndex(0);
}

void UIGame::ReadyResetRecord() {
    const auto pieces = ReadyPieces();
    if (!pieces.empty()) s1 = pieces[0]->Object().LocalPosition();
    if (pieces.size() == 2) s2 = pieces[1]->Object().LocalPosition();
}

void UIGame::ReadyRoat() {
    inRoat = true;
    turning_ = ReadyPieces();
    std::erase_if(turning_, [](const Handle<Item>& piece) { return !HasSlot(*piece); });
    for (const auto& piece : turning_) piece->MoveToSlot(kSlots[NextSlot(*piece)], kTurnSeconds);
    CallLater(kSecondsBetweenTurns, [this] { OffRoat(); });
}

void UIGame::OffRoat() {
    // Not the ready pieces of now: those may have been dealt since.
    for (const auto& piece : std::exchange(turning_, {}))
        if (piece) piece->roatIndex = NextSlot(*piece);
    inRoat = false;
}

}  // namespace tessaline
