#pragma once
#include "shell/profiles/AccessoryType.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class CharacterFigure;
class GameObject;
class MeshRenderer;
} // namespace engine

namespace shell::Fennick_reskin {

// How one outfit slot's item index shows on a body: an object per item (hair, hats, bags, premium
// extras), or a colour per item put on a part of the figure (face, skin, shirt, trousers).
struct UnitView {
    std::vector<engine::Ref<engine::GameObject>> skins; // one per item index
    engine::Ref<engine::CharacterFigure> body;          // the figure tinted by skin, shirt and trousers
    engine::Ref<engine::MeshRenderer> marterial;        // the face plate
    std::vector<engine::Color> sprites;                 // the colour per item index

    void SetSkin(AccessoryType type, int index) const;
    // Allies tint their own copies, so that allies differ from the player and from each other.
    void SetAllySkin(AccessoryType type, int index) const;

private:
    void ShowOnly(int index) const;
    void Tint(AccessoryType type, int index) const;
};

} // namespace shell::Fennick_reskin
