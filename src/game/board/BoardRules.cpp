/*
 * Works out cell geometry, connected groups, saved levels and weighted draws without touching a
 * scene. FindGroup puts the origin at the head of a list and lets Explore grow it depth first.
 * SlidePath reads that list afterwards, so it depends on the order and the branch numbers that the
 * search left.
 */
#include "game/board/BoardRules.h"

#include <algorithm>
#include <climits>

namespace tessaline {
namespace {

void Explore(Cell cell, int branch, const std::function<bool(Cell)>& joins, std::vector<GroupMember>& group) {
    // The group doubles as the list of visited cells, which ends the recursion. The bounds test
    // comes before `joins`, whose caller may index the board with the cell.
    if (!IsOnBoard(cell) || std::ranges::count(group, cell, &GroupMember::cell) || !joins(cell)) return;
    group.push_back({cell, branch});
    for (const Cell& offset : kNeighbourOffsets) Explore(cell + offset, branch, joins, group);
}

}  // namespace

const std::vector<Cell>& AllCells() {
    static const std::vector<Cell> cells = [] {
        std::vector<Cell> all;
        for (int x = 0; x < kBoardSize; ++x)
            for (int y = 0; y < kBoardSize; ++y) all.emplace_back(x, y);
        return all;
    }();
    return cells;
}

bool IsOnBoard(Cell cell) {
    return cell.x >= 0 && cell.x < kBoardSize && cell.y >= 0 && cell.y < kBoardSize;
}

bool ShareAnEdge(Cell a, Cell b) {
    return std::ranges::count(kNeighbourOffsets, a - b) > 0;
}

Vec3 CellPosition(Cell cell) {
    // The middle cell {2, 2} lies at 0, and {0, 4} at {-367, 367}.
    return {Vec2(cell - kBoardSize / 2) * kCellPitch, 0};
}

std::vector<int> Flatten(const Levels& levels) {
    std::vector<int> list;
    for (const auto& column : levels) list.insert(list.end(), column.begin(), column.end());
    return list;
}

int SavedLevel(const std::optional<std::vector<int>>& list, std::size_t index) {
    const int level = list && index < list->size() ? (*list)[index] : 0;
    return level >= 1 && level <= kTopLevel ? level : 0;
}

std::vector<GroupMember> FindGroup(Cell origin, const std::function<bool(Cell)>& joins) {
    // The origin goes in without being put to `joins`.
    std::vector<GroupMember> group{{origin, 0}};
    for (int branch = 0; branch < std::ssize(kNeighbourOffsets); ++branch)
        Explore(origin + kNeighbourOffsets[branch], branch, joins, group);
    return group;
}

std::vector<std::size_t> SlidePath(std::span<const GroupMember> group, std::size_t index) {
    std::vector<std::size_t> path;
    if (index == 0) return path;
    // Walks backwards, so the latest found comes first: with branches 0, 1, 1, 1, index 3 gives 2,
    // 1, 0.
    for (std::size_t earlier = index - 1; earlier > 0; --earlier)
        if (group[earlier].branch == group[index].branch) path.push_back(earlier);
    path.push_back(0);
    return path;
}

int LevelOfDraw(std::span<const float> weights, float draw) {
    int highest = 1;
    for (int level = 1; level <= std::ssize(weights); ++level) {
        const float weight = weights[level - 1];
        // With weights 0.5, 0.3, 0.2, a draw of 0.6 leaves 0.1 after the first entry and gives
        // level 2. The strict comparison keeps a draw of 0 off a leading zero weight.
        if (draw < weight) return level;
        draw -= weight;
        if (weight > 0) highest = level;
    }
    return highest;  // Rounding can carry a draw from the very top past the last entry.
}

int SaturatingAdd(int count, int more) {
    // The sum is made in long long, as int could overflow before the clamp.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + more, INT_MIN, INT_MAX));
}

}  // namespace tessaline
