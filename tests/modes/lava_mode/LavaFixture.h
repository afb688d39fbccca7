#pragma once
// A lava round over the hub: the persistent managers and the home scene (HubWorld), then a lava map loaded
// as the map vote loads it, with helpers to reach its controller, lava, racers and HUD.
#include "tests/shell/ui/HubWorld.h"

#include "modes/lava_mode/LMGameController.h"
#include "modes/lava_mode/Lava.h"
#include "modes/lava_mode/bots/LMEnemy.h"
#include "modes/lava_mode/bots/LMEnemyManager.h"
#include "modes/lava_mode/content/LavaLayout.h"
#include "modes/lava_mode/data/LavaMapData.h"
#include "modes/lava_mode/ui/LMInGamePanel.h"
#include "modes/lava_mode/ui/LMMapRandom.h"

#include "shell/player/Player.h"
#include "shell/ui/HomePanel.h"
#include "shell/ui/RatingPanel.h"
#include "shell/ui/SettingPanel.h"
#include "shell/player/PlayerHealth.h"
#include "shell/ui/LosePanel.h"
#include "shell/ui/WinPanel.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace lavatest {

using namespace lava_mode;
using namespace lava_mode::LavaMode;

class LavaFixture : public hubtest::HubWorld {
protected:
    // Loads map n over the hub and runs its first frame (the controller's LoadGame).
    void OpenMap(int n) {
        Ui().HomePanel->Hide();
        h.LoadScene("LM_Map_" + std::to_string(n), engine::LoadSceneMode::Additive);
        h.Step();
        ASSERT_TRUE(Controller()) << "LM_Map_" << n << " has no controller";
    }
    LMGameController* Controller() const { return LMGameController::Instance().get(); }
    LavaMode::Lava* TheLava() const { return Controller()->Lava(); }
    LMEnemyManager* Enemies() const { return Controller()->Enemies(); }
    shell::Fennick_reskin::Player* ThePlayer() const { return controller->player.get(); }
    LMInGamePanel* Hud() const { return LMInGamePanel::Current(); }
    LMMapRandom* Vote() const { return LMMapRandom::Current(); }
    float Hp() const { return ThePlayer()->playerConfig.hp; }

    // The countdown's text while it shows, else "".
    std::string CountText() const {
        engine::Text* t = Hud()->_txtCountDown.get();
        return t && t->gameObject()->activeInHierarchy() ? t->text() : std::string();
    }
    // Steps until the round has started (the player may move).
    bool StepToStart() {
        return h.StepUntil([&] { return !ThePlayer()->isCannotMove; }, 600);
    }
    // A map point in world space.
    static engine::Vector3 World(engine::Vector3 local) { return layout::kMapOrigin + local; }
    // The centre of the top of a named box of the map.
    static engine::Vector3 TopOf(const LavaMapData& m, const std::string& name) {
        for (const LavaMapData::Box& b : m.boxes)
            if (b.name == name) return World(b.centre + engine::Vector3(0, b.size.y / 2, 0));
        ADD_FAILURE() << "no box " << name;
        return {};
    }
    void PlaceThePlayer(engine::Vector3 at) {
        ThePlayer()->rb->SetPosition(at);
        ThePlayer()->transform()->SetPosition(at);
        h.Step();
    }
    std::vector<LMEnemy*> LiveBots() const {
        std::vector<LMEnemy*> out;
        for (const auto& e : Enemies()->ListEnemy())
            if (e && !e->IsDead()) out.push_back(e.get());
        return out;
    }
};

} // namespace lavatest
