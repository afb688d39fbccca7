/*
 * Runs a pooled pick-up from hand-out to return. Enabling it starts a new placement; the player's
 * touch then leads to Complete, directly when the free flag is set or later from the ad's reward
 * callback. Complete hands over the booster and returns the object to the pool, while
 * DestroyBooster returns it without a reward. Since the object is reused, placement_ and
 * _isPickedUp together decide whether a reward still counts.
 */
#include "modes/chase/props/Booster.h"

#include "modes/chase/MapTungTungController.h"
#include "modes/chase/player/FirstPersonController.h"

#include "shell/datas/BuildConstants.h"
#include "shell/datas/EnumNames.h"
#include "shell/manager/GameManager.h"

#include "framework/ads/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace chase {
namespace {
Talvenor::FirstPersonController* ChasePlayer(engine::GameObject* go) {
    if (!go->CompareTag(shell::BuildConstants::Tags::Player)) return nullptr;
    return go->GetComponent<Talvenor::FirstPersonController>();
}
void GiveBack(Booster& b) {
    if (const auto manager = shell::GameManager::Instance())
        manager->Pool.DestroyBooster(b.boosterType, b.gameObject());
}
} // namespace

void Booster::OnEnable() {
    // A reused object still carries _isPickedUp from its last use; without the reset it would
    // refuse the next player.
    ++placement_;
    _isPickedUp = false;
}

bool Booster::IsOnMap() const {
    return !_isPickedUp && gameObject()->activeInHierarchy();
}

void Booster::DestroyBooster() {
    if (const auto map = MapTungTungController::Instance()) map->UnregisterBooster(this);
    GiveBack(*this);
}

engine::IEnumerator Booster::DestroyObject() {
    co_await engine::WaitForSeconds(lifetime);
    DestroyBooster();
}

void Booster::OnTriggerEnter(engine::Collider* other) {
    Talvenor::FirstPersonController* player = ChasePlayer(other->gameObject());
    if (!player || _isPickedUp) return;
    const auto manager = shell::GameManager::Instance();
    if (!manager) return;
    shell::TungTungChaseProfile& profile = manager->PlayerProfile->TungTungChaseProfile;
    if (profile.IsFreeBooster) {
        Complete(placement_);
        profile.IsFreeBooster = false;
        profile.Save();
        return;
    }
    const auto ads = framework::AdManager::Instance();
    if (!ads) return;
    // The reward may arrive after this object is gone or reused, so the callback keeps a checked
    // reference and a copy of the number. If the ad opened at placement 3 and the object was
    // enabled again since, placement_ is 4 and Complete(3) returns.
    const engine::Ref<Booster> self(this);
    const int placement = placement_;
    ads->Show(
        framework::AdsType::Rewarded,
        [self, placement] {
            if (self) self->Complete(placement);
        },
        "reward_booster_" + std::string(shell::EnumName(boosterType)));
}

// At most once per placement: a late reward after the pool took the object back does nothing.
void Booster::Complete(int placement) {
    if (placement != placement_ || _isPickedUp || !gameObject()->activeInHierarchy()) return;
    const auto map = MapTungTungController::Instance();
    Talvenor::FirstPersonController* player = map ? map->playerController.get() : nullptr;
    if (!player) return;
    // Set before the hand-over, so a second reward for the same placement stops at the check
    // above.
    _isPickedUp = true;
    player->PickUpBooster(boosterType);
    GiveBack(*this);
}

} // namespace chase
