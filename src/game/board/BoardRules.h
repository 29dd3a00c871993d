#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Geometry.h"

// The rules of the board that need no scene.

namespace tessaline {

/// The column from the left and the row from the bottom.
using Cell = Vec2i;

inline constexpr int kBoardSize = 5;
inline constexpr int kTopLevel = 7;
/// From the middle of one cell to the next.
inline constexpr float kCellPitch = 183.5f;
inline constexpr std::size_t kSmallestMerge = 3;
/// A merge: the group slides into its origin, which then pops to its new level before it checks again.
inline constexpr float kSlideSeconds = 0.3f;
inline constexpr float kLevelUpSeconds = 0.4f;

/// Above, below, left, right: the order in which neighbours are searched.
inline const std::array<Cell, 4> kNeighbourOffsets{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

/// One value for each cell, indexed [x][y].
template <class T>
using PerCell = std::array<std::array<T, kBoardSize>, kBoardSize>;

/// 0 for a free cell.
using Levels = PerCell<int>;

/// One column after another.
const std::vector<Cell>& AllCells();
bool IsOnBoard(Cell cell);
bool ShareAnEdge(Cell a, Cell b);
/// From the middle of the board.
Vec3 CellPosition(Cell cell);

/// The levels of one column after another: the form the save file keeps.
std::vector<int> Flatten(const Levels& levels);
/// An entry of a saved list. What is missing, or is not a level, counts as empty.
int SavedLevel(const std::optional<std::vector<int>>& list, std::size_t index);

struct GroupMember {
    Cell cell;
    /// The direction in which the search left the origin to get here.
    int branch;
};

/// `origin`, then all that are connected to it through cells that `joins` accepts, depth first.
std::vector<GroupMember> FindGroup(Cell origin, const std::function<bool(Cell)>& joins);

/// The members that `group[index]` passes on its way into the origin: the earlier ones of its branch, then the origin.
/// None for the origin itself.
std::vector<std::size_t> SlidePath(std::span<const GroupMember> group, std::size_t index);

/// The level that `draw`, from 0 to the sum of the weights, falls on. Entry i is the weight of level i + 1.
int LevelOfDraw(std::span<const float> weights, float draw);

/// Stops at the ends of int, which a hand-made save file may be close to.
int SaturatingAdd(int count, int more);

}  // namespace tessaline
