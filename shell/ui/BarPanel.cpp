/*
 * Redraws a gold text from the player profile at start and on each gold event. The total is read
 * afresh each time, so no running sum can drift.
 */
#include "shell/ui/BarPanel.h"

#include "shell/manager/GameManager.h"

#include "framework/core/EventManager.h"

#include "engine/ui/Text.h"

namespace shell {

void BarPanel::Start() {
    framework::EventManager::Instance().AddListener(this, &BarPanel::OnAddGold);
    ShowGold();
}

void BarPanel::OnAddGold(AddGoldEvent&) {
    ShowGold();
}

void BarPanel::ShowGold() {
    auto gm = GameManager::Instance();
    // The old text stays when the label, manager or profile is absent.
    if (!txGold || !gm || !gm->PlayerProfile) return;
    txGold->SetText(std::to_string(gm->PlayerProfile->Gold));
}

} // namespace shell
