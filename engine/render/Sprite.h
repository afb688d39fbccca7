#pragma once
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace engine {

// A rectangle of a texture with a pivot and a pixels-per-unit scale; `border` (left, bottom, right, top in
// pixels) marks the edges that a sliced image keeps unstretched.
class Sprite {
public:
    // An empty rect means the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f,
                                          Vector4 border = {0, 0, 0, 0});
    // Shapes drawn in code for the authored UI: a white rounded rectangle (sliced on its corners) and a disc.
    static std::shared_ptr<Sprite> RoundedRect(int radius = 16);
    static std::shared_ptr<Sprite> Circle(int size = 64);

    std::string name;
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 border() const { return border_; }
    // Size in world units: the rect divided by pixels per unit.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Texture coordinates of the rect: (uMin, vMin, uMax, vMax).
    Vector4 uv() const;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.f;
    Vector4 border_{0, 0, 0, 0};
};

} // namespace engine
