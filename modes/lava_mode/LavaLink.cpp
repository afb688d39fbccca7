// How the shell reaches the lava mode: the map vote, the round controller, its lava, racers and HUD.
#include "modes/lava_mode/LMGameController.h"
#include "modes/lava_mode/Lava.h"
#include "modes/lava_mode/bots/LMEnemyManager.h"
#include "modes/lava_mode/ui/LMInGamePanel.h"
#include "modes/lava_mode/ui/LMMapRandom.h"

#include "shell/manager/ModeLinks.h"

#include <memory>

namespace lava_mode {
namespace {

using LavaMode::LMGameController;

// Forwards the shell's requests to whichever lava object is current at the time of the call.
// Nothing is cached: a call that finds no instance does nothing, so the shell can call without
// checking first whether a lava map is loaded.
class LavaLinkImpl : public shell::LavaLink {
public:
    void LMMapRandomSetInfo() override {
        if (auto* vote = LavaMode::LMMapRandom::Current()) vote->SetInfo();
    }
    void Pause() override {
        if (const auto c = LMGameController::Instance()) c->Pause();
    }
    void Resume() override {
        if (const auto c = LMGameController::Instance()) c->Resume();
    }
    void EndGame(bool isWin) override {
        if (const auto c = LMGameController::Instance()) c->EndGame(isWin);
    }
    // Kills the climb and the pending win call, but leaves the lava at its height with its
    // colliders as they are.
    void LavaStop() override {
        if (const auto c = LMGameController::Instance(); c && c->Lava()) c->Lava()->Stop();
    }
    void DestroyAllEnemy() override {
        if (const auto c = LMGameController::Instance(); c && c->Enemies()) c->Enemies()->DestroyAllEnemy();
    }
    void HidePanel() override {
        if (auto* hud = LavaMode::LMInGamePanel::Current()) hud->HidePanel();
    }
};

// The initialiser's side effect does the registering; nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool registered = shell::ModeLinks::Register(std::make_unique<LavaLinkImpl>());

} // namespace
} // namespace lava_mode
