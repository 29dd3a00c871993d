#pragma once

#include <vector>

#include "engine/physics/Area.h"

namespace tessaline {

/// Keeps track of which areas overlap.
class Contacts {
public:
    static Contacts& Current();

    /// Reports all exits, then all entries, then the contacts that last. Runs once a frame; call it also before
    /// deciding anything on the contacts of an object that has just moved.
    void Update();

private:
    struct Pair {
        Handle<Area> a, b;

        bool operator==(const Pair&) const = default;
    };

    std::vector<Pair> touching_;
};

}  // namespace tessaline
