#pragma once
#include "engine/core/Math.h"

#include <string>

namespace engine {

// How a sprite is drawn: there is no art, so sprites are shapes with colours and, for icons, a label.
enum class SpriteShape {
    Rect, RoundedRect, Circle, Ring, Triangle, Diamond, Star, Heart, Arrow, Check, Cross, Plus, Coin, Cup,
    Shield, Bolt, Lock, Gear, Flag, Capsule
};

// A named picture. Width and height are its native size in pixels; `border` (left, bottom, right, top)
// keeps the corners of sliced images; `color` tints the shape before the image's own colour;
// `secondaryColor` is the detail colour of icons (a coin's rim, a flag's stripe); `label` is drawn over it.
struct Sprite {
    std::string name;
    float width = 100, height = 100;
    float pixelsPerUnit = 100;
    Vector4 border{0, 0, 0, 0};
    SpriteShape shape = SpriteShape::Rect;
    Color color = Color::white();
    Color secondaryColor = Color::black();
    std::string label;
    Color labelColor = Color::black();
    float cornerRadius = 0; // rounded shapes, in pixels
};

} // namespace engine
