#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace Toilet_war {

// The bar floating over a boss, bot or camera man.
class TWHealBarBoss : public engine::Behaviour {
public:
    engine::Ref<engine::Image> healBar;         // filled by the HP
    engine::Ref<engine::GameObject> groupHpBar; // shown and hidden as one

    void SetHealBar(float value, float maxValue);
    void ShowHealBar(bool isActive);
};

} // namespace Toilet_war
