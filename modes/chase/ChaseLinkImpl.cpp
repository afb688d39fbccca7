/*
 * Connects the shell to the chase through an interface and a report function, both registered
 * during static initialisation, so the shell needs no chase types. Calls through the link go on to
 * the HUD helpers, to PlayMap or to the current map controller, and those that need a map do
 * nothing while there is no controller. The report reads the controller's lists and the player's
 * flags.
 */
#include "modes/chase/ChaseHud.h"
#include "modes/chase/ChasePlay.h"
#include "modes/chase/MapTungTungController.h"
#include "modes/chase/UI/ChaseModeMonsterPanel.h"
#include "modes/chase/bots/TTBotController.h"
#include "modes/chase/monsters/MonsterController.h"
#include "modes/chase/player/FirstPersonController.h"
#include "modes/chase/props/Booster.h"

#include "shell/manager/ModeLinks.h"
#include "shell/manager/ModeReport.h"
#include "shell/manager/UIManager.h"

#include "engine/core/Log.h"

#include <memory>

namespace chase {
namespace {

// The shell's way into the chase: the home card's roster, the way home's clean-up, --chase-map's round.
class ChaseLinkImpl : public shell::ChaseLink {
public:
    void ChaseModeMonsterPanelSetInfo() override {
        const auto ui = shell::UIManager::Instance();
        if (auto* roster =
                ui ? dynamic_cast<ChaseModeMonsterPanel*>(ui->chaseModeMonsterPanel.get()) : nullptr)
            roster->SetInfo();
        else
            engine::Debug::LogError("ChaseModeMonsterPanel is missing: the chase cannot open");
    }
    void ClearMapEntities() override {
        if (const auto map = MapTungTungController::Instance()) map->ClearMapEntities();
    }
    void HideChaseModePanel() override { ChaseHud::HidePanel(); }
    // Three is the roster size a round expects. With fewer unlocked the list is shorter, and the
    // map controller then tries to draw a roster itself.
    bool PlayMap(int mapNumber) override { return chase::PlayMap(mapNumber, FirstUnlockedMonsters(3)); }
    void SetNextGameMonster(shell::MonsterType monsterType) override {
        if (const auto map = MapTungTungController::Instance()) map->SetNextGameMonster(monsterType);
    }
};

// The dump's game.mode while a map is loaded.
nlohmann::ordered_json ReportRound() {
    const auto map = MapTungTungController::Instance();
    // This becomes a JSON null, which tells "no map loaded" apart from a round whose counts are
    // all 0.
    if (!map) return nullptr;
    // These stay false when the map has no player, so "alive" false can also mean that there is
    // none.
    bool alive = false, hidden = false, shield = false;
    if (const Talvenor::FirstPersonController* player = map->playerController.get()) {
        alive = !player->_isDead;
        hidden = player->IsHiding();
        shield = player->_hasShield;
    }
    int boosters = 0;
    // Asks each booster instead of taking the list's size: with four listed and one off the map, 3
    // are reported.
    for (const engine::Ref<Booster>& b : map->activeBoosters)
        if (b && b->IsOnMap()) ++boosters;
    return {{"alive", alive},
            {"hidden", hidden},
            {"shield", shield},
            {"monsters", map->activeMonsters.size()},
            {"bots", map->activeAIs.size()},
            {"boosters", boosters}};
}

// These constants exist for the side effect of their initialisers. If a linker dropped this object
// file from a static library, the registrations would go with it.
const bool registered = shell::ModeLinks::Register(std::make_unique<ChaseLinkImpl>());
const bool reported = shell::ModeReport::Register(shell::GameType::RozaRoviZiZav, ReportRound);

} // namespace
} // namespace chase
