/*
 * The two actions take a body from their own pool and pass Drop a function that returns it there,
 * so Drop need not know which pool it serves. Drop places the body above the pit and gives its
 * relay a callback, which either recycles the body or counts a bump. The tally is redrawn after a
 * drop and after a bump.
 */
#include "game/contacts/PoolShowcase.h"

#include <fmt/core.h>

#include "engine/platform/Random.h"
#include "framework/util/ObjectPool.h"
#include "framework/util/ObjectPool2.h"
#include "game/contacts/ContactRelay.h"

namespace tessaline {

void PoolShowcase::Describe(Fields& fields) {
    fields("box", box_);
    fields("capsule", capsule_);
    fields("pit", pit_);
    fields("tally", tally_);
    fields.Action("DropBox", [this] {
        Drop(*ObjectPool::instance->GetObject(*box_), -1, [](auto& box) { ObjectPool::instance->RecycleObj(box, 0); });
    });
    fields.Action("DropCapsule", [this] {
        ObjectPool2& pool = ObjectPool2::GetInstance();
        Drop(pool.GetObject(*capsule_), 1, [&pool](auto& capsule) { pool.RecycleObj(capsule); });
    });
}

void PoolShowcase::Drop(SceneObject& body, float side, std::function<void(SceneObject&)> recycle) {
    ++drops_;
    // A body already tagged "Used" adds 1; one with another tag adds 0 and is marked for its next
    // drop.
    reused_ += std::exchange(body.tag, "Used") == "Used";
    body.SetParent(pit_);
    body.SetLocalPosition({side * Random::Effects().Between(180, 340), pit_->LocalRect().max.y + body.Size().y / 2, 0});
    body.SetActive(true);
    body.GetComponent<Rigidbody2D>()->velocity = {0, 0};
    // Replaces the callback of the body's previous drop, so one contact is not counted twice.
    body.GetComponent<ContactRelay>()->SetData([this, &body, recycle = std::move(recycle)](const SceneObject& other) {
        if (other.tag == "Drain") return recycle(body);
        ++bumps_;
        ShowTally();
    });
    ShowTally();
}

void PoolShowcase::ShowTally() const {
    tally_->SetText(fmt::format("{} dropped   ·   {} reused   ·   {} bumps", drops_, reused_, bumps_));
}

}  // namespace tessaline
