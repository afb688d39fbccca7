/*
 * Gives unlockable objects the saved profile, the test for the player and a rewarded ad whose
 * callback checks its owner first.
 */
#include "modes/Toilet_war/Object/TWUnlock.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"
#include "shell/player/Player.h"

#include "framework/ads/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Toilet_war::unlock {

shell::_marrowkin::ToiletWarProfile* Profile() {
    const auto manager = shell::GameManager::Instance();
    return manager && manager->PlayerProfile ? &manager->PlayerProfile->ToiletWarProfile : nullptr;
}

bool IsPlayer(const engine::Collider* other) {
    // The tag alone is not enough: the Player component must sit on the collider's own object.
    return other && other->gameObject()->CompareTag(shell::BuildConstants::Tags::Player) &&
           other->gameObject()->GetComponent<shell::Fennick_reskin::Player>();
}

void ShowRewarded(engine::Behaviour* owner, std::function<void()> reward) {
    const auto ads = framework::AdManager::Instance();
    if (!ads || !owner) return;
    // The ad ends later, so the callback keeps a Ref, not the raw pointer, and can see that the
    // owner was destroyed meanwhile.
    const engine::Ref<engine::Behaviour> self(owner);
    ads->ShowRewardedVideo(
        [self, reward = std::move(reward)] {
            if (self && self->gameObject()->activeInHierarchy()) reward();
        },
        {}, kPlacement);
}

} // namespace Toilet_war::unlock
