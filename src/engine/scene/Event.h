#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace tessaline {

/// A listener set in a template: `{"target": "../Panel", "call": "Open", "argument": "…"}`. It calls an action that
/// one of the target's components lists in Describe.
struct Binding {
    Handle<SceneObject> target;
    std::string call;
    std::string argument;

    void Describe(Fields& fields);
    void Invoke() const;
};

/// Calls the template's bindings, then the listeners in the order they were added. A listener may change the event or
/// destroy what holds it.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// The subscription ends with `owner`.
    void Add(Entity& owner, Listener listener) { Subscribe({&owner, true, std::move(listener)}); }
    /// For a listener that refers to nothing that could be destroyed.
    void Add(Listener listener) { Subscribe({nullptr, false, std::move(listener)}); }

    void Invoke(Args... args) const {
        const Event snapshot = *this;
        for (const Binding& binding : snapshot.bindings) binding.Invoke();
        for (const Subscription& subscription : snapshot.subscriptions_)
            if (subscription.IsLive()) subscription.listener(args...);
    }

    std::vector<Binding> bindings;

private:
    struct Subscription {
        Handle<Entity> owner;
        bool owned;
        Listener listener;

        bool IsLive() const { return !owned || owner; }
    };

    void Subscribe(Subscription subscription) {
        std::erase_if(subscriptions_, [](const Subscription& old) { return !old.IsLive(); });
        subscriptions_.push_back(std::move(subscription));
    }

    std::vector<Subscription> subscriptions_;
};

void ReadBindings(std::vector<Binding>& bindings, const FieldReader& reader);

/// A template gives a list of bindings. A copy takes those along, but not the listeners that code added.
template <class... Args>
struct FieldCodec<Event<Args...>> {
    static void Read(Event<Args...>& event, const FieldReader& reader) { ReadBindings(event.bindings, reader); }
    static void Copy(Event<Args...>& to, const Event<Args...>& from, const CopyMap& copies) {
        CopyField(to.bindings, from.bindings, copies);
    }
};

}  // namespace tessaline
