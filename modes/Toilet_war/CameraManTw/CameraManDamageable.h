#pragma once
#include "modes/Toilet_war/Interface/TWIAttackTarget.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Toilet_war {

class TwCameraManController;

// A camera man's receiver of blows, on the camera man's object; its attack point is where its missiles
// start and its blood shows.
class CameraManDamageable : public engine::Behaviour, public TWIDamageable {
public:
    engine::Ref<TwCameraManController> cameraManController;
    engine::Ref<engine::Transform> targetPoint; // authored
    engine::Ref<engine::Transform> attackPoint; // authored

    void Init(TwCameraManController* controller) { cameraManController = controller; }
    engine::Vector3 AttackPosition() const;

    void TakeDamage(float damage, TWIDamageDealer* dealer, bool takeForce) override;
    engine::Transform* TargetPoint() override { return targetPoint.get(); }
    float GetAttackOffset() override { return 0; }
    // Not asked of camera men by the match.
    void PlayTakeDamageEffect(TWIDamageDealer*, float) override {}
    engine::Collider* GetCollider() override { return nullptr; }
    engine::Vector3 GetPointAttack(const engine::Vector3& position) override { return position; }
    void TakeDamage() override {}
};

} // namespace Toilet_war
