#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A sprite on a quad in the x-y plane of its object, facing -z, sized by the sprite's pixels per unit.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;

    void Collect(CameraView& view, const CameraContext& camera) override;
};

} // namespace engine
