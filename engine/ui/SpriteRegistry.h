#pragma once
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Icons painted from primitives: there is no art, so sprites are shapes in colours.
enum class IconShape {
    Rect,
    RoundedRect,
    Circle,
    Ring,
    Triangle,
    Diamond,
    Star,
    Heart,
    Arrow,
    Check,
    Cross,
    Plus,
    Coin,
    Cup
};

// The sprites of the game by name. Built in from the start: "UISprite", "Background" and "UIMask" (rounded
// rectangles, sliced), "Knob" (a disc), "Checkmark" and "White".
class SpriteRegistry {
public:
    // Registers (or replaces) a sprite under a name; images that hold the old one keep it.
    static std::shared_ptr<Sprite> Register(std::string name, std::shared_ptr<Sprite> sprite);
    // Null when unknown.
    static std::shared_ptr<Sprite> Find(std::string_view name);
    // Like Find, with a warning naming the sprite when it is missing.
    static std::shared_ptr<Sprite> Get(std::string_view name);
    // Paints a `size` x `size` icon: the shape in `fill`, its details (a coin's rim, a cup's band) in
    // `detail`, transparent around it; registers it under `name`.
    static std::shared_ptr<Sprite> Icon(std::string name, IconShape shape, Color fill,
                                        Color detail = Color::black(), int size = 128);
    static std::vector<std::string> Names();
};

} // namespace engine
