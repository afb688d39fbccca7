/*
 * Opens the shared settings and shop panels from a mode's HUD, doing nothing when the manager or
 * panel is absent.
 */
#include "shell/ui/InGameBase.h"

#include "shell/manager/UIManager.h"
#include "shell/ui/SettingPanel.h"
#include "shell/ui/ShopPanel.h"

namespace shell {

void InGameBase::OnSetting() {
    if (auto ui = UIManager::Instance(); ui && ui->SettingPanel) ui->SettingPanel->SetInfo();
}

void InGameBase::OnShop() {
    if (auto ui = UIManager::Instance(); ui && ui->ShopPanel) ui->ShopPanel->SetInfo();
}

} // namespace shell
