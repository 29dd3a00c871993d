/*
 * Finds the pairs of enabled areas whose world bounds overlap and compares them with the pairs of
 * the previous Update to tell handlers what ended, began or lasted. All bounds are measured before
 * any handler runs, so a move made by a handler counts only from the next Update.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

#include "engine/scene/Roster.h"
#include "engine/scene/Send.h"

namespace tessaline {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    // A point on the edge shared by two boxes would fail the strict comparisons below for both, so
    // points are left to Contains.
    if (a.min == a.max) return b.Contains(a.min);
    if (b.min == b.max) return a.Contains(b.min);
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

void Notify(const Handle<Area>& a, const Handle<Area>& b, void (TriggerHandler::*notice)(Area&)) {
    if (a && b) Send(a->Object(), notice, *b);
    // Checked again, as the first notice may have destroyed either area.
    if (a && b) Send(b->Object(), notice, *a);
}

}  // namespace

Contacts& Contacts::Current() {
    return Engine::Local<Contacts>();
}

void Contacts::Update() {
    const auto& areas = Roster<Area>::All();
    std::vector<Rect> bounds(areas.size());
    std::ranges::transform(areas, bounds.begin(), &Area::WorldBounds);

    std::vector<Pair> now;
    for (std::size_t i = 0; i < areas.size(); ++i)
        for (std::size_t j = i + 1; j < areas.size(); ++j)
            if (Overlap(bounds[i], bounds[j])) now.push_back({areas[i], areas[j]});

    const std::vector<Pair> before = std::exchange(touching_, now);
    const auto holds = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::find(pairs, pair) != pairs.end();
    };
    for (const Pair& pair : before)
        if (!holds(now, pair)) Notify(pair.a, pair.b, &TriggerHandler::OnTriggerExit);
    for (const Pair& pair : now)
        if (!holds(before, pair)) Notify(pair.a, pair.b, &TriggerHandler::OnTriggerEnter);
    // A new pair is in this list too, so it gets its entry and its first stay in one Update.
    for (const Pair& pair : now) Notify(pair.a, pair.b, &TriggerHandler::OnTriggerStay);
}

}  // namespace tessaline
