// The shell's way into the haven: its HUD, hot bar, traffic and controller.
#include "modes/Rezuv_Haven/Basketball/PlayerBasketball.h"
#include "modes/Rezuv_Haven/Car/UiCarMove.h"
#include "modes/Rezuv_Haven/HavenParts.h"
#include "modes/Rezuv_Haven/MapSetUp.h"
#include "modes/Rezuv_Haven/PlayerWing.h"
#include "modes/Rezuv_Haven/RezuvHavenController.h"
#include "modes/Rezuv_Haven/ui/IGRezuvHavenPanel.h"
#include "modes/Rezuv_Haven/ui/ItemSelectController.h"

#include "shell/manager/ModeLinks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <memory>

namespace Rezuv_Haven {
namespace {

// Tolerates an unset reference, so a HUD lacking one of its buttons still gets the others
// switched.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Each call looks up its target at that moment and does nothing if it is absent, so the shell can
// call in whether or not the haven is open. The two questions answer false in that case. No
// pointer is kept between calls, so none can outlive the scene.
class RezuvHavenLinkImpl final : public shell::RezuvHavenLink {
public:
    void IGRezuvHavenPanelSetInfo() override {
        if (IGRezuvHavenPanel* hud = Hud()) hud->SetInfo();
    }
    void IGRezuvHavenPanelClose() override {
        if (IGRezuvHavenPanel* hud = Hud()) hud->Close();
    }
    void OutCar() override {
        if (UiCarMove* panel = CarPanel()) panel->OutCar();
    }
    void ReturnAllCarsToPool() override {
        // The controller can exist before MapSetUp has registered itself with it, hence the second
        // check.
        if (const auto controller = RezuvHavenController::Instance(); controller && controller->mapSetUp)
            controller->mapSetUp->ReturnAllCarsToPool();
    }
    void UnSelect() override {
        if (ItemSelectController* bar = HotBar()) bar->UnSelect();
    }
    void ExitMode() override {
        if (const auto controller = RezuvHavenController::Instance()) controller->ExitMode();
    }
    // Wings off: the HUD's wing, move and jump buttons as at the start of a visit.
    void PlayerWingSetInfo() override {
        // The part resets flight, gravity and buttons together. Without it there is no flight to
        // end, and only the HUD's four buttons are set here.
        if (PlayerWing* wing = WingPart()) return wing->SetInfo();
        IGRezuvHavenPanel* hud = Hud();
        if (!hud) return;
        SetActive(hud->btnWingReward, true);
        SetActive(hud->btnWingMove, false);
        SetActive(hud->btnMove, true);
        SetActive(hud->btnJump, true);
    }
    void ActiveFalseAllWing() override {
        if (PlayerWing* wing = WingPart()) wing->ActiveFalseAllWing();
    }
    void ShowMoveAndSelect() override {
        if (IGRezuvHavenPanel* hud = Hud()) SetActive(hud->btnMoveAndSelect, true);
    }
    bool IsUseWing() override {
        const PlayerWing* wing = WingPart();
        return wing && wing->isUseWing;
    }
    // The player's ball in hand; the throw's animation event clears it.
    bool IsHasBasketball() override {
        const PlayerBasketball* ball = BallPart();
        return ball && ball->isHasBasketball;
    }
    void SetHasBasketball(bool has) override {
        // Changes the flag only; the throw itself goes through ShootBasketball.
        if (PlayerBasketball* ball = BallPart()) ball->isHasBasketball = has;
    }
    void ShootBasketball() override {
        if (PlayerBasketball* ball = BallPart()) ball->ShootBasketball();
    }
};

} // namespace

// Runs during static initialisation. The class is local to this file, so this registration is the
// only way the shell can reach it; in a static library the linker must be made to keep this object
// file. The constant exists only to give the call a place to run.
static const bool registered = shell::ModeLinks::Register(std::make_unique<RezuvHavenLinkImpl>());

} // namespace Rezuv_Haven
