#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace tessaline::VorlanSDK {

/// A callback, or none. Copies of one compare equal, so keep a copy to remove it from a DelegateList later.
template <class... Args>
class Delegate {
public:
    Delegate(std::nullptr_t = nullptr) {}
    template <std::invocable<Args...> Body>
    requires(!std::same_as<Body, Delegate>) Delegate(Body body) {
        if (Function function = std::move(body)) body_ = std::make_shared<Function>(std::move(function));
    }

    explicit operator bool() const { return body_ != nullptr; }
    bool operator==(const Delegate&) const = default;
    void operator()(Args... args) const { (*body_)(args...); }

private:
    using Function = std::function<void(Args...)>;

    std::shared_ptr<const Function> body_;
};

/// Calls its delegates in the order they were added, once for each time they were added.
template <class D>
class DelegateList {
public:
    DelegateList() = default;
    explicit DelegateList(D first) { Add(std::move(first)); }

    void Add(D delegate) {
        if (delegate) delegates_.push_back(std::move(delegate));
    }
    /// Its first occurrence, if any.
    void Remove(const D& delegate) {
        if (const auto found = std::ranges::find(delegates_, delegate); found != delegates_.end())
            delegates_.erase(found);
    }

    explicit operator bool() const { return !delegates_.empty(); }
    /// A delegate may change the list.
    void operator()(const auto&... args) const {
        for (const D& delegate : std::vector(delegates_)) delegate(args...);
    }

private:
    std::vector<D> delegates_;
};

}  // namespace tessaline::VorlanSDK
