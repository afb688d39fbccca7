#pragma once
#include "shell/manager/GameType.h"

#include "framework/ui/BaseUI.h"

namespace shell {

// The toilet war's revive offer for a rewarded ad. UI/Canvas/RevivePanel, hidden between deaths.
class RevivePanel : public framework::BaseUI {
public:
    GameType gameType = GameType::None;

    void SetInfo(GameType _gameType);
    void ReviveButton();
    void NoThankButton();
    void SettingButton();

private:
    void Revived();
};

} // namespace shell
