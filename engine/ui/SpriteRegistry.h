#pragma once
#include "engine/ui/Sprite.h"

#include <string_view>
#include <vector>

namespace engine {

// The sprites of the game by name. Registering a name again updates that sprite in place, so images that
// show it stay valid; sprites live until the program ends. A few built-ins exist from the start:
// "UISprite" and "Background" (rounded rectangles), "Knob" (circle), "Checkmark", "UIMask", "White".
class SpriteRegistry {
public:
    static const Sprite* Register(Sprite sprite);
    // Null when unknown.
    static const Sprite* Find(std::string_view name);
    // Like Find, with a warning naming the sprite when it is missing.
    static const Sprite* Get(std::string_view name);
    static std::vector<const Sprite*> All();
};

} // namespace engine
