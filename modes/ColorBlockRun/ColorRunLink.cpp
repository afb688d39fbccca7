/*
 * Lets the shell reach the colour modes through an interface, without knowing their classes. One
 * object is registered when the program starts, and each call looks up the live controller, table
 * or panel at that moment. If the one it needs is absent, the call does nothing or returns null.
 */
#include "modes/ColorBlockRun/ColorBlockRunMapControllerRefactor.h"
#include "modes/ColorBlockRun/MapColorController.h"
#include "modes/ColorBlockRun/data/LevelTables.h"
#include "modes/ColorBlockRun/ui/ColorBlockRunPanel.h"
#include "modes/ColorBlockRun/ui/RandomMapColorPanel.h"

#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"

#include <memory>

namespace ColorBlockRun {
namespace {

// The UI manager holds the panel under a more general type, so the cast also gives null when the
// panel is of another kind.
ColorBlockRunPanel* Hud() {
    const auto ui = shell::UIManager::Instance();
    return ui ? dynamic_cast<ColorBlockRunPanel*>(ui->colorBlockRunPanel.get()) : nullptr;
}

class ColorRunLinkImpl final : public shell::ColorRunLink {
public:
    std::shared_ptr<const ColorBlockLevelInfo> GetRandomLevel() override {
        const Tables& t = GetTables();
        // A missing table gives a null row, which the caller has to handle.
        return t.run ? t.run->GetRandomLevel() : nullptr;
    }
    std::shared_ptr<const ColorDropInfo> GetRandomDropLevel() override {
        const Tables& t = GetTables();
        return t.drop ? t.drop->GetRandomLevel() : nullptr;
    }
    void RandomMapColorPanelSetInfo(shell::BlockMode mode) override {
        const auto ui = shell::UIManager::Instance();
        if (auto* panel = ui ? dynamic_cast<RandomMapColorPanel*>(ui->randomMapColorPanel.get()) : nullptr)
            panel->SetInfo(mode);
    }
    void PassLevel(shell::BlockMode variant) override {
        // The two variants have separate controllers; any other mode is ignored.
        if (variant == shell::BlockMode::ColorDrop) {
            if (const auto c = MapColorController::Instance()) c->PassLevel();
        } else if (variant == shell::BlockMode::ColorRun) {
            if (const auto c = ColorBlockRunMapControllerRefactor::Instance()) c->PassLevel();
        }
    }
    void RestartLevel(shell::BlockMode variant) override {
        if (variant == shell::BlockMode::ColorDrop) {
            if (const auto c = MapColorController::Instance()) c->RestartLevel();
        } else if (variant == shell::BlockMode::ColorRun) {
            if (const auto c = ColorBlockRunMapControllerRefactor::Instance()) c->RestartLevel();
        }
    }
    // The HUD's routines end with their game, or an old count would drop the next game's blocks.
    void HideColorBlockRunPanel() override {
        if (ColorBlockRunPanel* hud = Hud()) {
            // The routines are ended while the panel is still showing, then it is hidden.
            hud->OnHome();
            hud->Hide();
        }
    }
    void PauseCountdown() override {
        if (ColorBlockRunPanel* hud = Hud()) hud->PauseCountdown();
    }
};

// The variable exists for its initialiser, which registers the link during static initialisation,
// before any code here is called.
const bool registered = shell::ModeLinks::Register(std::make_unique<ColorRunLinkImpl>());

} // namespace
} // namespace ColorBlockRun
