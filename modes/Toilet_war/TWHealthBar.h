#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace Toilet_war {

// A sprite health bar: the sprite's width follows the HP share (its size is its object's scale). It faces
// the screen unless told not to. Nothing in the match drives it; the agents use TWHealBarBoss.
class TWHealthBar : public engine::Behaviour {
public:
    static constexpr engine::Vector2 kFullSize{0.86f, 0.16f};

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::GameObject> _bar;
    engine::Ref<engine::SpriteRenderer> _health;
    float maxHP = 2;
    float currentHP = 0;
    engine::Vector3 vtPosition{};
    engine::Ref<engine::Camera> main;
    bool isNotForwardCamera = false;

    void SetInfo(engine::Transform* target) { _target = target; }
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    void SetMaxHealth(float hp);
    void SetMaxHealth2(float hp);
    void SetHealth(float hp);
    void SetColor(const engine::Color& color);

private:
    void SetSize(engine::Vector2 size);
};

} // namespace Toilet_war
