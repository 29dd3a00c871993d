/*
 * Runs the merge rules as a queue of timed steps and reports each change as an event. Place lines
 * up the pieces of a drop, and GoOn hands them to Check one at a time. A check that finds a group
 * empties the other cells at once and owes a LevelUp and a MergeEnd, which Advance later passes to
 * Run. Place and Remove call Advance first, so that a move acts on a board that is up to date.
 */
#include "game/board/Cascade.h"

#include <algorithm>

#include "engine/scene/Timeline.h"

namespace tessaline {

bool Cascade::IsInMerge(Cell cell) const {
    return IsOnBoard(cell) && inMerge_[cell.x][cell.y];
}

double Cascade::NextDueAt() const {
    return due_.empty() ? kNeverDue : due_.begin()->first.first;
}

void Cascade::Put(Cell cell, int level) {
    levels_[cell.x][cell.y] = level;
    // Numbers start at 1, as 0 marks a free cell. Place reads lastPiece_ straight after this call.
    pieces_[cell.x][cell.y] = ++lastPiece_;
}

void Cascade::Clear() {
    *this = {};
}

Cascade::Events Cascade::Advance(double now) {
    Events events;
    // A frame's clock is a sum of its steps, and falls a hair short of the moments that they add up to.
    while (!due_.empty() && due_.begin()->first.first <= now + kTimeTolerance) {
        // Taken out before it runs, because Run may add steps. Those that are already due run in
        // this same loop.
        auto next = due_.extract(due_.begin());
        // Passes the step's own moment, not the frame's: a merge begun at 10.0 ends at 10.7, and
        // the next one counts from there even if the frame comes at 10.72.
        Run(next.key().first, next.mapped(), events);
    }
    return events;
}

Cascade::Events Cascade::Place(double now, std::span<const std::pair<Cell, int>> pieces) {
    Events events = Advance(now);
    const int drop = ++lastDrop_;
    std::vector<int>& waiting = drops_[drop];
    for (const auto& [cell, level] : pieces) {
        Put(cell, level);
        waiting.push_back(lastPiece_);
    }
    // Checks begin once the whole drop stands, so both pieces of a pair can fall into one group.
    GoOn(now, drop, events);
    return events;
}

Cascade::Events Cascade::Remove(double now, Cell cell) {
    Events events = Advance(now);
    if (!IsOnBoard(cell) || pieces_[cell.x][cell.y] == 0 || inMerge_[cell.x][cell.y]) return events;
    events.emplace_back(Taken{cell, levels_[cell.x][cell.y] == kTopLevel ? 1 : 0});
    levels_[cell.x][cell.y] = pieces_[cell.x][cell.y] = 0;
    return events;
}

Cascade::Outcome Cascade::Settle() const {
    // Works on a copy, so the real queue and board stay as they are.
    Cascade rest = *this;
    Outcome outcome;
    for (const Event& event : rest.Advance(kNeverDue))
        std::visit(
            [&](const auto& happened) {
                if constexpr (requires { happened.points; }) outcome.points += happened.points;
            },
            event);
    outcome.levels = rest.levels_;
    return outcome;
}

std::optional<Cell> Cascade::Find(int piece) const {
    const auto& cells = AllCells();
    const auto found = std::ranges::find_if(cells, [&](Cell cell) { return pieces_[cell.x][cell.y] == piece; });
    return found == cells.end() ? std::nullopt : std::optional(*found);
}

void Cascade::Await(double at, Due due) {
    // The counter keeps keys unique; without it, emplace would drop a second step owed at the same
    // moment.
    due_.emplace(std::pair{at, owed_++}, due);
}

void Cascade::Run(double now, const Due& due, Events& events) {
    const auto cell = Find(due.piece);
    if (!cell) return GoOn(now, due.drop, events);
    int& level = levels_[cell->x][cell->y];
    if (due.step == Step::LevelUp) {
        // A level 7 origin stands at 8 from here until its MergeEnd clears the cell.
        events.emplace_back(LevelUp{*cell, ++level, 1});
        return;
    }
    // Must come before the Check below, which passes over a piece that is in a merge.
    inMerge_[cell->x][cell->y] = false;
    const bool vanishes = level > kTopLevel;
    if (vanishes) level = pieces_[cell->x][cell->y] = 0;
    events.emplace_back(MergeEnd{*cell, vanishes});
    if (!vanishes) Check(now, due.piece, kNoDrop, events);  // The cascade, which the drop does not wait for.
    GoOn(now, due.drop, events);
}

void Cascade::Check(double now, int piece, int drop, Events& events) {
    const auto origin = Find(piece);
    // Taken by another merge while it waited for its turn.
    if (!origin || inMerge_[origin->x][origin->y]) return GoOn(now, drop, events);
    const int level = levels_[origin->x][origin->y];
    auto group = FindGroup(*origin, [&](Cell cell) { return levels_[cell.x][cell.y] == level && !IsInMerge(cell); });
    if (group.size() < kSmallestMerge) return GoOn(now, drop, events);

    // Clearing the piece numbers too makes a later check of an absorbed piece find nothing and go
    // on with its drop.
    for (const GroupMember& member : std::span(group).subspan(1))
        levels_[member.cell.x][member.cell.y] = pieces_[member.cell.x][member.cell.y] = 0;
    inMerge_[origin->x][origin->y] = true;
    // Three top-level pieces give 2 here and 1 more at the LevelUp.
    const int points = level == kTopLevel ? static_cast<int>(group.size()) - 1 : 0;
    events.emplace_back(Merge{std::move(group), level, points});
    Await(now + kSlideSeconds, {Step::LevelUp, piece, kNoDrop});
    // Only this step carries the drop, so its next piece waits 0.7 seconds and is released once.
    Await(now + kSlideSeconds + kLevelUpSeconds, {Step::MergeEnd, piece, drop});
}

void Cascade::GoOn(double now, int drop, Events& events) {
    const auto waiting = drops_.find(drop);
    // kNoDrop is 0 and drops count from 1, so a check outside a drop ends here.
    if (waiting == drops_.end()) return;
    if (waiting->second.empty()) {
        drops_.erase(waiting);
        events.emplace_back(DropEnd{});
        return;
    }
    const int next = waiting->second.front();
    // Removed before the check, which may come straight back here for the next piece.
    waiting->second.erase(waiting->second.begin());
    Check(now, next, drop, events);
}

}  // namespace tessaline
