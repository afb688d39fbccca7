/*
 * Shows health as the width of a sprite and copies the camera's rotation after the frame's
 * updates, so the bar stays parallel to the screen.
 */
#include "modes/Toilet_war/TWHealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Toilet_war {

void TWHealthBar::Start() {
    main = engine::Camera::main();
}

void TWHealthBar::LateUpdate() {
    if (!isNotForwardCamera && main) transform()->SetRotation(main->transform()->rotation());
}

void TWHealthBar::OnDisable() {
    _target = nullptr;
    // Only the sprite returns to full width; the stored HP values stay.
    SetSize(kFullSize);
}

void TWHealthBar::SetMaxHealth(float hp) {
    maxHP = currentHP = hp;
}

void TWHealthBar::SetMaxHealth2(float hp) {
    // Leaves current HP and the drawn width alone until the next SetHealth.
    maxHP = hp;
}

void TWHealthBar::SetHealth(float hp) {
    // With a maximum of 2, 1 HP draws 0.5 * 0.86 = 0.43 wide.
    currentHP = hp;
    // A maximum of 0 shows an empty bar rather than dividing by it.
    SetSize({maxHP > 0 ? hp / maxHP * kFullSize.x : 0, kFullSize.y});
}

void TWHealthBar::SetColor(const engine::Color& color) {
    if (_health) _health->color = color;
}

void TWHealthBar::SetSize(engine::Vector2 size) {
    if (_health) _health->transform()->SetLocalScale({size.x, size.y, 1});
}

} // namespace Toilet_war
