#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace tessaline {

/// Anything a Handle can refer to: scene objects, components, and whatever else owns tweens or subscriptions.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { MarkDestroyed(); }

    bool IsDestroyed() const { return !*alive_; }

protected:
    void MarkDestroyed() { *alive_ = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

struct DeadHandleError : std::logic_error {
    DeadHandleError() : std::logic_error("used a handle whose object is missing or destroyed") {}
};

/// A reference that reads as none once its target is destroyed. Any thread may copy one; only the main thread may
/// look at it.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target) : target_(target) {
        if (target) alive_ = static_cast<const Entity*>(target)->alive_;
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Both throw DeadHandleError when there is no target.
    T& operator*() const {
        if (!*this) throw DeadHandleError();
        return *target_;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace tessaline
