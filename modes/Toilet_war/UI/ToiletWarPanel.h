#pragma once
#include "shell/ui/InGameBase.h"

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace shell::Fennick_reskin {
class BtnBooster;
}

namespace Toilet_war {

class TWScoreboardControl;

// The match HUD (UIManager.ToiletWarPanel): level, scoreboard, the Ready and Go images, the action and
// booster buttons. Built once in the hub's interface; the match controller shows and hides it.
class ToiletWarPanel : public shell::InGameBase {
public:
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<TWScoreboardControl> scoreboardControl;
    engine::Ref<engine::GameObject> Ready, Go;
    engine::Ref<shell::Fennick_reskin::BtnBooster> BtnBoosterShield, BtnBoosterScaleUp, BtnBoosterSpeedUp;

    // The HUD of the running mode's interface, or null.
    static ToiletWarPanel* Current();

    void SetInfo();
    void ShowReady();
    void ShowGo();
    void HideReadyGo();

    // --- buttons
    void Jump();
    void Attack();
    void OpenSetting();
    void OpenShop();
    void ShowLeaderBoard();
};

} // namespace Toilet_war
