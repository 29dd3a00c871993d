#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace tessaline {

/// The components that templates may name. Each library has one function that adds its own.
class ComponentTypes {
public:
    template <class T>
    void Add(std::string name) {
        factories_[std::move(name)] = FactoryOf<T>();
    }

    /// None for an unknown name.
    ComponentFactory Find(const std::string& name) const {
        const auto found = factories_.find(name);
        return found == factories_.end() ? ComponentFactory() : found->second;
    }

private:
    std::map<std::string, ComponentFactory> factories_;
};

void AddEngineComponents(ComponentTypes& types);

}  // namespace tessaline
