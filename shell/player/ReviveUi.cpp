#include "shell/player/ReviveUi.h"

#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"
#include "shell/player/LoseUi.h"
#include "shell/player/Player.h"

namespace shell::Fennick_reskin {

void ReviveUi::SetInfo() {
    OpenLater(kPlacement);
}

void ReviveUi::Revive() {
    ShowRewarded(kPlacement, [this] {
        if (Player* player = SharedPlayer()) player->Revive();
        // The shield counts from here; the HUD keeps its button running while the popup closes.
        ModeLinks::Prison().RepleaceRevive();
        Close();
        ShowHud(true);
    });
}

void ReviveUi::Nothanks() {
    Close();
    if (const auto ui = UIManager::Instance(); ui && ui->loseUi) ui->loseUi->SetInfo();
}

void ReviveUi::Close() {
    isTrigger = false;
    Hide();
    ShowHud(false);
    HideMrec();
}

} // namespace shell::Fennick_reskin
