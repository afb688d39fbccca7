/*
 * Stops the game behind a popup by setting the global time scale to 0, and sets it to 1 on
 * closing. CheckWifi, run from Update, opens the connection popup, and that popup's Close declines
 * to resume while the network is still unreachable.
 */
#include "modes/prison/ui/PausePopups.h"

#include "modes/prison/PrisonManagers.h"

#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/services/network/NetworkService.h"
#include "engine/ui/Button.h"

namespace prison::Fennick_reskin {

void SettingSoundUi::SetInfo() {
    Show();
    engine::Time::SetTimeScale(0);
}

void SettingSoundUi::Close() {
    Hide();
    engine::Time::SetTimeScale(1);
}

void WifiUi::Start() {
    if (btn_Refresh) btn_Refresh->onClick.AddListener(this, [this] { Close(); });
}

void WifiUi::SetInfo() {
    // A repeated call while the popup is open ends here; Close clears the flag only once it really
    // resumes.
    if (isTrigger) return;
    isTrigger = true;
    Show();
    engine::Time::SetTimeScale(0);
}

void WifiUi::Close() {
    // Mobile data serves the game as well as Wi-Fi: only no network at all keeps it paused.
    if (!engine::Services::Network().isReachable()) return;
    engine::Time::SetTimeScale(1);
    isTrigger = false;
    Hide();
}

void WifiChecker::CheckWifi() {
    if (engine::Services::Network().isReachable()) return;
    const auto ui = UIManager::Instance();
    if (ui && ui->WifiUi && !ui->WifiUi->IsVisible()) ui->WifiUi->SetInfo();
}

} // namespace prison::Fennick_reskin
