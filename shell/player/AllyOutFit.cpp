/*
 * Picks random catalogue items for an ally's outfit each time the ally is enabled, and drives the
 * shop's preview model by showing, resetting and hiding it. Both classes leave the actual dressing
 * to PlayerOutFit.
 */
#include "shell/player/AllyOutFit.h"

#include "shell/manager/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace shell::Fennick_reskin {

void AllyOutFit::OnEnable() {
    if (!playerOutFit) return;
    // Starts at 1, so the accessory type with value 0 is never dressed.
    for (int t = 1; t < kAccessoryTypeCount; ++t) {
        const auto type = static_cast<AccessoryType>(t);
        playerOutFit->SetAllyOutFit(type, RandomOutFit(type));
    }
}

int AllyOutFit::RandomOutFit(AccessoryType type) {
    const auto manager = GameManager::Instance();
    if (!manager) return 0;
    // A type missing from the catalogue counts as zero items and, like a missing manager, yields
    // id 0.
    const auto items = manager->ShopData.shopdata.find(type);
    const int count = items == manager->ShopData.shopdata.end() ? 0 : static_cast<int>(items->second.size());
    return count > 0 ? engine::Random::Range(0, count) : 0;
}

void AllyOutFit::GetAllTrail() {
    listTrail.clear();
    for (engine::TrailRenderer* trail : engine::FindObjectsOfType<engine::TrailRenderer>(false))
        listTrail.emplace_back(trail);
}

void PlayerPreview::SetInfo() {
    gameObject()->SetActive(true);
    if (playerOutFit) playerOutFit->ResetOutFit();
}

void PlayerPreview::ResetOutFit() {
    if (playerOutFit) playerOutFit->ResetOutFit();
}

void PlayerPreview::Close() {
    gameObject()->SetActive(false);
}

} // namespace shell::Fennick_reskin
