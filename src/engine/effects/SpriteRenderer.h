#pragma once

#include "engine/ui/Graphic.h"

namespace tessaline {

/// A sprite at its own size around its object's pivot, whatever the rectangle. The pointer goes through it.
class SpriteRenderer : public Graphic {
public:
    SpriteRenderer() { raycastTarget = false; }

    void Describe(Fields& fields) override {
        Graphic::Describe(fields);
        fields("sprite", sprite_);
    }

    const Asset<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(Asset<Sprite> sprite) { Change(sprite_, std::move(sprite)); }

protected:
    void PopulateMesh(Mesh& mesh) override {
        if (!sprite_) return;
        mesh.sprite = sprite_;
        mesh.spriteSize = sprite_->Size();
        mesh.AddQuad({-sprite_->Size() / 2.f, sprite_->Size() / 2.f}, GetColor());
    }

private:
    Asset<Sprite> sprite_;
};

}  // namespace tessaline
