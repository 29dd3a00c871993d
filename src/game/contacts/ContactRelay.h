#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace tessaline {

/// Passes the other object of each collision and each trigger entry to callbacks, which stay until they are replaced.
class ContactRelay : public Component, public CollisionHandler, public TriggerHandler {
public:
    using Action = std::function<void(SceneObject& other)>;

    /// Two callbacks of the same kind, called in this order.
    void SetData(Action action) { callback = std::move(action); }
    void SetTransform(Action action) { trscallback = std::move(action); }

    void OnCollisionEnter(Collider2D& other) override { Relay(other.Object()); }
    void OnTriggerEnter(Area& other) override { Relay(other.Object()); }

    Handle<Rigidbody2D> rigidbody2D;

protected:
    void OnCreate() override { rigidbody2D = GetComponent<Rigidbody2D>(); }

    /// Through copies, as a callback may replace itself.
    virtual void Relay(SceneObject& other) const {
        if (const auto call = callback) call(other);
        if (const auto call = trscallback) call(other);
    }

private:
    Action callback, trscallback;
};

}  // namespace tessaline
