// How the shell reaches the course: its controller, stage manager and HUD.
#include "modes/skarrow/SkarrowController.h"
#include "modes/skarrow/SkarrowStageManager.h"
#include "modes/skarrow/ui/SkarrowPanel.h"

#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"

#include <memory>

namespace skarrow {
namespace {

// Looks the singletons up again at each call instead of keeping pointers, because they belong to
// the course scene and go with it. While they are absent the calls do nothing and GetCountDie
// answers 0.
class SkarrowLinkImpl : public shell::SkarrowLink {
public:
    int GetCountDie() override {
        const auto c = SkarrowController::Instance();
        return c ? c->CountDie : 0;
    }
    void SetCountDie(int count) override {
        if (const auto c = SkarrowController::Instance()) c->CountDie = count;
    }
    void Restart() override {
        if (const auto c = SkarrowController::Instance()) c->Restart();
    }
    void SetConfigPlayer() override {
        if (const auto c = SkarrowController::Instance()) c->SetConfigPlayer();
    }
    void SetStage(int stage) override {
        if (const auto s = SkarrowStageManager::Instance()) s->SetStage(stage);
    }
    void SetPositionPlayer() override {
        if (const auto s = SkarrowStageManager::Instance()) s->SetPositionPlayer();
    }
    void SkipToNextCheckpoint() override {
        if (const auto s = SkarrowStageManager::Instance()) s->SkipToNextCheckpoint();
    }
    void HideSkarrowPanel() override {
        const auto ui = shell::UIManager::Instance();
        if (ui && ui->SkarrowPanel) ui->SkarrowPanel->Hide();
    }
};

// The initializer runs during the program's static initialization, so the link is registered
// before the course scene needs it and no other code has to call in here. ModeLinks takes over
// ownership of the object.
const bool registered = shell::ModeLinks::Register(std::make_unique<SkarrowLinkImpl>());

} // namespace
} // namespace skarrow
