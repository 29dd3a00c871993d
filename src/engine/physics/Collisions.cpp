/*
 * Resolves every pair of enabled colliders in turn, then reports the pairs that touch now and did
 * not touch at the last Update. Each pair is pushed apart before the next one is measured, so the
 * order of the roster can affect the result. Handlers run only after the last pair is resolved,
 * and so do not disturb the loop over the roster.
 */
#include "engine/physics/Collisions.h"

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Send.h"

namespace tessaline {
namespace {

/// A gap this narrow still counts as touching, or a body at rest would meet the ground anew at every step.
constexpr float kSkin = 0.5f;
/// A slower impact does not bounce, so that bouncing comes to an end.
constexpr float kSlowestBounce = 120;

Rigidbody2D* BodyOf(const Collider2D& collider) {
    auto* body = collider.Object().FirstComponent<Rigidbody2D>();
    return body && body->IsRunning() ? body : nullptr;
}

/// A side without a body stands firm.
void PushApart(Rigidbody2D* a, Rigidbody2D* b, const Separation& separation) {
    const auto velocity = [](const Rigidbody2D* body) { return body ? body->velocity : Vec2{0}; };
    const float closing = std::max(glm::dot(velocity(a) - velocity(b), separation.direction), 0.f);
    const float bounciness = closing < kSlowestBounce ? 0 : std::max(a ? a->bounciness : 0, b ? b->bounciness : 0);
    const Vec2 share = separation.direction * (a && b ? 0.5f : 1.f);
    for (const auto& [body, away] : {std::pair{a, -share}, {b, share}}) {
        if (!body) continue;
        // Within the skin the distance is positive, so nothing is moved, but the closing speed is
        // still taken away below.
        body->MoveBy(away * std::max(-separation.distance, 0.f));
        // Two bodies closing at 200 with bounciness 0.5 each change by 0.5 * 200 * 1.5 = 150, so
        // they part at 100. With bounciness 0 the closing speed is just cancelled.
        body->velocity += away * closing * (1 + bounciness);
    }
}

/// Whether the two touch.
bool Resolve(const Collider2D& a, const Collider2D& b) {
    Rigidbody2D *bodyA = BodyOf(a), *bodyB = BodyOf(b);
    // Equal means either that neither side has a running body, so nothing could move, or that both
    // colliders sit beside the same one.
    if (bodyA == bodyB) return false;
    const Separation separation = Separate(a.Shape(), b.Shape());
    // Triggers need a real overlap, without the skin, and push nothing.
    if (a.isTrigger || b.isTrigger) return separation.distance < 0;
    if (separation.distance > kSkin) return false;
    PushApart(bodyA, bodyB, separation);
    return true;
}

void ReportEntry(const Handle<Collider2D>& to, const Handle<Collider2D>& other) {
    // A handler run earlier in the same Update may have destroyed either collider.
    if (!to || !other) return;
    if (to->isTrigger || other->isTrigger) return Send(to->Object(), &TriggerHandler::OnTriggerEnter, *other);
    Send(to->Object(), &CollisionHandler::OnCollisionEnter, *other);
}

}  // namespace

Collisions& Collisions::Current() {
    return Engine::Local<Collisions>();
}

void Collisions::Update() {
    const auto& colliders = Roster<Collider2D>::All();
    std::vector<Pair> now;
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = i + 1; j < colliders.size(); ++j)
            if (Resolve(*colliders[i], *colliders[j])) now.emplace_back(colliders[i], colliders[j]);

    const std::vector<Pair> before = std::exchange(touching_, now);
    for (const Pair& pair : now) {
        if (std::ranges::count(before, pair)) continue;
        ReportEntry(pair.first, pair.second);
        ReportEntry(pair.second, pair.first);
    }
}

}  // namespace tessaline
