#pragma once

#include "game/contacts/ContactRelay.h"

namespace tessaline {

/// The relay for an object with a capsule collider.
class CapsuleCollision2D : public ContactRelay {
public:
    Handle<CapsuleCollider2D> collider2D;

protected:
    void OnCreate() override {
        ContactRelay::OnCreate();
        collider2D = GetComponent<CapsuleCollider2D>();
    }
};

}  // namespace tessaline
