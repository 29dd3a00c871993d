#pragma once

#include "engine/scene/Component.h"

namespace tessaline {

class Item;

/// Moves a piece. Each task lasts as long as its move.
class MoveScript : public Component {
public:
    /// Slides this piece through the world points `pos`, in the same time however many they are, and then destroys
    /// `toMove`. `tag`, if any, is the piece that is slid into.
    Task MoveToLink(Handle<SceneObject> toMove, std::vector<Vec3> pos, Handle<Item> tag);
    /// Moves `toMove` to one local point and destroys it.
    Task MoveToLink(Handle<SceneObject> toMove, Vec3 pos, Handle<Item> tag);
    /// Takes longer the further it has to fall.
    Task Move(Handle<SceneObject> toMove, Vec3 pos);
    Task MoveToFlyIn(Handle<SceneObject> toMove, Vec3 pos);

    Handle<Item> item;
    std::array<Vec3, 6> debrisPos{{{35, 64, 0}, {67, 32, 0}, {65, -46, 0}, {-42, -52, 0}, {-80, 15, 0}, {-33, 71, 0}}};
    std::array<Vec3, 6> roats{{{0, 0, -90}, {0, 0, -118}, {0, 0, -65}, {0, 0, 118}, {0, 0, 62}, {0, 0, 71}}};

protected:
    void OnCreate() override;
};

}  // namespace tessaline
