#include "modes/chase/ChaseHud.h"
#include "modes/chase/ChasePlay.h"
#include "modes/chase/MapTungTungController.h"
#include "modes/chase/bots/TTBotController.h"
#include "modes/chase/monsters/MonsterController.h"
#include "modes/chase/player/FirstPersonController.h"
#include "modes/chase/props/Booster.h"

#include "shell/manager/ModeLinks.h"

#include "engine/core/Log.h"

#include <memory>

namespace chase {
namespace {

// The shell's way into the chase. The roster and the HUD come with the chase's next part; their calls log.
class ChaseLinkImpl : public shell::ChaseLink {
public:
    void ChaseModeMonsterPanelSetInfo() override {
        engine::Debug::Log("Chase roster not built yet: ChaseModeMonsterPanel.SetInfo");
    }
    void ClearMapEntities() override {
        if (const auto map = MapTungTungController::Instance()) map->ClearMapEntities();
    }
    void HideChaseModePanel() override { ChaseHud::HidePanel(); }
    bool PlayMap(int mapNumber) override { return chase::PlayMap(mapNumber, FirstUnlockedMonsters(3)); }
    RoundState GetRoundState() override {
        RoundState s;
        const auto map = MapTungTungController::Instance();
        if (!map) return s;
        s.loaded = true;
        if (const Talvenor::FirstPersonController* player = map->playerController.get()) {
            s.alive = !player->_isDead;
            s.hidden = player->IsHiding();
            s.shield = player->_hasShield;
        }
        s.monsters = static_cast<int>(map->activeMonsters.size());
        s.bots = static_cast<int>(map->activeAIs.size());
        for (const engine::Ref<Booster>& b : map->activeBoosters)
            if (b && b->IsOnMap()) ++s.boosters;
        return s;
    }
};

const bool registered = shell::ModeLinks::Register(std::make_unique<ChaseLinkImpl>());

} // namespace
} // namespace chase
