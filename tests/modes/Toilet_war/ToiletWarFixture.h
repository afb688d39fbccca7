#pragma once
// A toilet-war match as the home card starts it: the hub over fake services, then a level scene loaded
// beside it, whose controller prepares at once and starts the match on its first frame.
#include "tests/shell/ui/HubWorld.h"

#include "modes/Toilet_war/BotTw/AIBoss/TWBossBehaviour.h"
#include "modes/Toilet_war/BotTw/AIBoss/TWBossToiletDamageable.h"
#include "modes/Toilet_war/BotTw/AIBoss/TwBossToiletController.h"
#include "modes/Toilet_war/ToiletWarController.h"
#include "modes/Toilet_war/UI/TWScoreboardControl.h"
#include "modes/Toilet_war/UI/ToiletWarPanel.h"

#include "shell/manager/GameManager.h"
#include "shell/player/BtnBooster.h"
#include "shell/player/Player.h"
#include "shell/player/PlayerHealth.h"
#include "shell/player/PlayerMove.h"
#include "shell/ui/AdsBreakPanel.h"
#include "shell/ui/LosePanel.h"
#include "shell/ui/RevivePanel.h"
#include "shell/ui/WinPanel.h"

#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

#include <string>

namespace twtest {

using shell::ToiletWarState;
using Toilet_war::ToiletWarController;
using Toilet_war::TwBossToiletController;

class ToiletWarMatch : public hubtest::HubWorld {
protected:
    // Loads the level scene of the saved level (set to `level` first) and runs its first frame.
    void StartMatch(int level = 1) {
        gm->PlayerProfile->ToiletWarProfile.currentLevel = level;
        // The store-rating prompt, due at the first win, would go before the win panel.
        engine::Prefs::SetInt("rate_ToiletWar", 1);
        const std::string scene = shell::ModeLinks::ToiletWar().GetSceneByLevel();
        h.LoadScene(scene, engine::LoadSceneMode::Additive);
        h.Step(1);
        ASSERT_TRUE(Match()) << "no controller in " << scene;
    }
    // Ready (2 s) and Go (1 s) of real time, then playing.
    void PastIntro() { h.StepSeconds(3.05); }

    ToiletWarController* Match() const { return ToiletWarController::Instance().get(); }
    Toilet_war::ToiletWarPanel* Hud() const { return Toilet_war::ToiletWarPanel::Current(); }
    shell::Fennick_reskin::Player* Player() const { return controller->player.get(); }
    std::string Text(const engine::Ref<engine::Text>& t) const { return t ? t->text() : "<none>"; }
    std::string Time() const { return Text(Hud()->scoreboardControl->txtTime); }
    int Level() const { return gm->PlayerProfile->ToiletWarProfile.currentLevel; }

    std::vector<TwBossToiletController*> Bosses() const {
        std::vector<TwBossToiletController*> out;
        for (const auto& go : Match()->listBoss)
            if (go) out.push_back(go->GetComponent<TwBossToiletController>());
        return out;
    }
    static void Kill(TwBossToiletController* boss) {
        if (boss && boss->damageable) boss->damageable->TakeDamage(100, nullptr, false);
    }
    // Every listed boss killed, the last one `lastAfter` seconds after the others.
    void KillAllBosses(double lastAfter = 0) {
        const auto bosses = Bosses();
        for (std::size_t i = 0; i + 1 < bosses.size(); ++i)
            Kill(bosses[i]);
        h.StepSeconds(lastAfter);
        if (!bosses.empty()) Kill(bosses.back());
    }
    // Takes the player's HP to 0 through its damage receiver, as a boss's blow does.
    void KillPlayer() {
        auto* p = Player();
        p->playerHealth->isTrigger = true;
        p->GetDamageable()->TakeDamage(1000, nullptr, false);
    }

    bool Shown(const framework::BaseUI* panel) const { return panel && panel->IsVisible(); }
    bool WinShown() const { return Shown(Ui().WinPanel.get()); }
    bool LoseShown() const { return Shown(Ui().LosePanel.get()); }
    bool ReviveShown() const { return Shown(Ui().RevivePanel.get()); }
    bool AdBreakShown() const { return Shown(Ui().AdsBreakPanel.get()); }
    bool SceneLoaded(const char* name) const { return engine::SceneManager::GetSceneByName(name).isLoaded(); }
};

} // namespace twtest
