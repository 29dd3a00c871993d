#pragma once

#include <vector>

#include "engine/Engine.h"

namespace tessaline {

/// The running components of one type, in the order they were enabled, for what has to visit them every frame.
template <class T>
class Roster {
public:
    static void Add(T& component) { Engine::Local<Roster>().members_.push_back(&component); }
    static void Remove(T& component) { std::erase(Engine::Local<Roster>().members_, &component); }
    static const std::vector<T*>& All() { return Engine::Local<Roster>().members_; }

private:
    std::vector<T*> members_;
};

}  // namespace tessaline
