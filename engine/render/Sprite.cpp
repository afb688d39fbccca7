/*
 * Makes sprites, which pair a texture with a rectangle, pivot, scale and border, and draws two
 * white shapes in code. Both shapes compute a signed distance for each pixel centre, turn it into
 * alpha through Coverage, and pass the finished texture to Create, which replaces unusable
 * arguments with defaults.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    auto s = std::make_shared<Sprite>();
    // Done before the rect check, which reads the size of the texture.
    if (!texture) texture = Texture2D::white();
    if (rect.width <= 0 || rect.height <= 0)
        rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    s->border_ = border;
    return s;
}

Vector4 Sprite::uv() const {
    const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.xMax() / w, rect_.yMax() / h};
}

namespace {
// Coverage of a pixel by a shape given its signed distance (negative inside), one pixel of smoothing.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }
} // namespace

std::shared_ptr<Sprite> Sprite::RoundedRect(int radius) {
    radius = std::clamp(radius, 1, 128);
    // Two pixels more than the two corners need, so half is radius + 1: a radius of 16 gives a 34
    // pixel texture.
    const int size = radius * 2 + 2;
    auto tex = std::make_shared<Texture2D>(size, size);
    tex->wrapMode = TextureWrapMode::Clamp;
    const float r = static_cast<float>(radius), half = size / 2.f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance to a rounded box of half size `half` with corner radius r.
            const float px = std::fabs(x + 0.5f - half) - (half - r);
            const float py = std::fabs(y + 0.5f - half) - (half - r);
            const float outside = std::hypot(std::max(px, 0.f), std::max(py, 0.f));
            // Inside the box the second term is negative and outside the first is positive. For
            // radius 16, the corner pixel has d of about 5.9 and is clear, while the middle of an
            // edge has -0.5 and is full.
            const float d = outside + std::min(std::max(px, py), 0.f) - r;
            tex->SetPixel(x, y, {1, 1, 1, Coverage(d)});
        }
    tex->name = "RoundedRect";
    // Each border reaches the centre of the texture, 17 + 17 = 34 for radius 16, so the rounded
    // corners lie wholly in the unstretched parts.
    const float b = static_cast<float>(radius + 1);
    auto s = Create(tex, {}, {0.5f, 0.5f}, 100.f, {b, b, b, b});
    s->name = "RoundedRect";
    return s;
}

std::shared_ptr<Sprite> Sprite::Circle(int size) {
    size = std::clamp(size, 4, 512);
    auto tex = std::make_shared<Texture2D>(size, size);
    tex->wrapMode = TextureWrapMode::Clamp;
    // The disc's radius is c - 1, which leaves room for the smoothed rim inside the texture.
    const float c = size / 2.f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            tex->SetPixel(x, y, {1, 1, 1, Coverage(std::hypot(x + 0.5f - c, y + 0.5f - c) - (c - 1.f))});
    tex->name = "Circle";
    auto s = Create(tex);
    s->name = "Circle";
    return s;
}

} // namespace engine
