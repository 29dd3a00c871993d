#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "game/board/BoardRules.h"

namespace tessaline {

/// The board as its rules see it, with the merges it owes, on the game clock. It alone decides which pieces merge,
/// when, in what order and for how many points: play shows what it reports, and a save writes where Settle says it
/// all ends. Its moments are exact, so what it decides does not depend on the length of the frames that ask it.
class Cascade {
public:
    /// A group of three or more began to slide into its origin, `group[0]`; the others have left the board.
    struct Merge {
        std::vector<GroupMember> group;
        int level;
        /// One for each top-level piece taken in.
        int points;
    };
    /// The origin took its new level, which is past the top when it is going to vanish.
    struct LevelUp {
        Cell cell;
        int level;
        int points;
    };
    /// A merge into `cell` has ended: its piece joins groups again, or has vanished and left its cell free.
    struct MergeEnd {
        Cell cell;
        bool vanished;
    };
    /// Every piece of a drop has had its check.
    struct DropEnd {};
    /// A piece at rest was taken off the board, by a bomb.
    struct Taken {
        Cell cell;
        int points;
    };
    using Event = std::variant<Merge, LevelUp, MergeEnd, DropEnd, Taken>;
    using Events = std::vector<Event>;

    struct Outcome {
        Levels levels{};
        /// Still to be earned on the way there.
        int points = 0;
    };

    /// 0 for a free cell. The origin of a merge keeps its level until the merge's LevelUp.
    const Levels& Board() const { return levels_; }
    /// In a merge of its own, when it joins no group and cannot be taken.
    bool IsInMerge(Cell cell) const;
    /// Nothing is owed.
    bool IsAtRest() const { return due_.empty(); }
    /// The game time of the next thing owed; kNeverDue at rest.
    double NextDueAt() const;

    /// A piece that checks nothing until it is part of a move: a board restored, or the tutorial's.
    void Put(Cell cell, int level);
    void Clear();
    /// What comes due up to `now`, in order.
    Events Advance(double now);
    /// Each move comes after all that is due up to its moment, and gives that too.

    /// Places the pieces of one drop, as cells and levels. The first checks at once, and each of the others once the
    /// check before it has ended, with its merge; the drop ends with the last.
    Events Place(double now, std::span<const std::pair<Cell, int>> pieces);
    /// Takes the piece on `cell`, unless it is in a merge or there is none.
    Events Remove(double now, Cell cell);
    /// The board and the points to come, once all that is owed has run its course with nothing else done.
    Outcome Settle() const;

private:
    enum class Step { LevelUp, MergeEnd };
    struct Due {
        Step step;
        int piece;
        /// The drop whose next piece checks once this check has ended.
        int drop;
    };
    static constexpr int kNoDrop = 0;

    std::optional<Cell> Find(int piece) const;
    void Await(double at, Due due);
    void Run(double now, const Due& due, Events& events);
    void Check(double now, int piece, int drop, Events& events);
    void GoOn(double now, int drop, Events& events);

    Levels levels_{};
    /// Who stands on each cell, 0 for no one, so that an owed check finds its own piece and no newcomer on its cell.
    PerCell<int> pieces_{};
    PerCell<bool> inMerge_{};
    /// By moment, then in the order in which they came to be owed.
    std::map<std::pair<double, std::int64_t>, Due> due_;
    /// The pieces of each drop still to check, in turn.
    std::map<int, std::vector<int>> drops_;
    std::int64_t owed_ = 0;
    int lastPiece_ = 0, lastDrop_ = 0;
};

}  // namespace tessaline
