// shell::PrisonLink over the course's controller, checkpoints and HUD, registered at start.
#include "modes/prison/RezuvPrisonController.h"
#include "modes/prison/course/CheckPoint.h"
#include "modes/prison/course/CheckPointController.h"
#include "modes/prison/course/PrisonSave.h"
#include "modes/prison/ui/ButtonController.h"
#include "modes/prison/ui/HudButtons.h"

#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"
#include "shell/player/BtnBooster.h"
#include "shell/player/LoseUi.h"
#include "shell/player/RunningMode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <memory>

namespace prison {
namespace {

// The saved checkpoint at which a fall opens the course's own lose popup.
constexpr int kLosePopupCheckPoint = 18;
constexpr float kLosePopupDelay = 2; // seconds of real time

// Looked up afresh on each call, because the link is registered before any scene exists and the
// controller comes and goes with scene 3. Null outside the course and until the checkpoint owner
// has registered itself, so callers must test it.
CheckPointController* Points() {
    const auto controller = RezuvPrisonController::Instance();
    return controller ? controller->checkPointController.get() : nullptr;
}

// The shell holds its HUD under a more general type. The cast yields null when another kind of HUD
// is installed, which turns the HUD calls below into no-ops instead of reaching the wrong class.
Fennick_reskin::ButtonController* Hud() {
    const auto ui = shell::UIManager::Instance();
    return ui ? dynamic_cast<Fennick_reskin::ButtonController*>(ui->buttonController.get()) : nullptr;
}

// Holds no state of its own: each override finds its target through Points, Hud or the shell's
// UIManager and does nothing when the target is absent. The two overrides that return bool report
// that case as false.
class PrisonLinkImpl final : public shell::PrisonLink {
public:
    void NextCheckPoint() override {
        if (CheckPointController* points = Points()) points->NextCheckPoint();
    }
    void SetPositionPlayer() override {
        if (CheckPointController* points = Points()) points->SetPositionPlayer();
    }
    void ButtonControllerClose() override {
        if (Fennick_reskin::ButtonController* hud = Hud()) hud->Close();
    }
    void ButtonControllerShow() override {
        if (Fennick_reskin::ButtonController* hud = Hud()) hud->SetInfo();
    }
    void ShowOpenBoxLaundryRoom(bool show) override {
        if (Fennick_reskin::ButtonController* hud = Hud()) hud->ShowOpenBoxLaundryRoom(show, nullptr);
    }
    void ChangeBullet(int count) override {
        if (Fennick_reskin::ButtonController* hud = Hud(); hud && hud->btnShootFruit)
            hud->btnShootFruit->ChangeBullet(count);
    }
    void ShowPickLadderButton(bool show) override {
        if (Fennick_reskin::ButtonController* hud = Hud()) hud->ShowPickLadderButton(show);
    }
    // Returns true only when the lose popup has been scheduled. With the saved checkpoint at 17,
    // in another mode or without a popup it returns false and changes nothing.
    bool DieLose() override {
        // The mode is tested first, so the course's save is read only while the course is being
        // played.
        if (shell::Fennick_reskin::RunningMode() != shell::GameType::WuzzleRezuv ||
            SavedCheckPoint() != kLosePopupCheckPoint)
            return false;
        const auto ui = shell::UIManager::Instance();
        if (!ui || !ui->loseUi) return false;
        // Copied into a local so that the delayed call holds its own reference and doesn't go back
        // to the UIManager, which may have changed by then.
        const engine::Ref<shell::Fennick_reskin::LoseUi> lose = ui->loseUi;
        // The popup can disappear during the two seconds: the link ties the call to its lifetime,
        // and the reference is tested again before use.
        engine::Tweens::DelayedCall(kLosePopupDelay, [lose] {
            if (!lose) return;
            lose->SetInfo();
            // Freezes scaled time only now, when the popup is opened, so the world keeps running
            // through the delay. Nothing in this class sets the scale back.
            engine::Time::SetTimeScale(0);
        }).SetLink(lose.get());
        return true;
    }
    void RepleaceRevive() override {
        if (Fennick_reskin::ButtonController* hud = Hud())
            if (shell::Fennick_reskin::BtnBooster* shield = hud->btShield()) shield->RepleaceRevive();
    }
    // Writes position only when it returns true; on false the caller's vector keeps its old value.
    // An empty list and an empty first slot both count as no checkpoint.
    bool FirstCheckPointPosition(engine::Vector3& position) override {
        CheckPointController* points = Points();
        if (!points || points->listCheckPoint.empty() || !points->listCheckPoint[0]) return false;
        position = points->listCheckPoint[0]->transform()->position();
        return true;
    }
};

// The initializer of this constant is what performs the registration, during static
// initialization; the value itself isn't read here. Ownership of the link passes to ModeLinks.
const bool registered = shell::ModeLinks::Register(std::make_unique<PrisonLinkImpl>());

} // namespace
} // namespace prison
