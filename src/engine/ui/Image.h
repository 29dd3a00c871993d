#pragma once

#include "engine/ui/Graphic.h"

namespace tessaline {

/// A sprite over the rectangle, or plain colour without one. A sprite with a border keeps its corners' size.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Asset<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(Asset<Sprite> sprite) { Change(sprite_, std::move(sprite)); }

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    Asset<Sprite> sprite_;
};

}  // namespace tessaline
