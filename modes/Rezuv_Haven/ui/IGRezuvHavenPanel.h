#pragma once
#include "modes/Rezuv_Haven/Use/ObjectCanUse.h"

#include "shell/Camera/CameraType.h"

#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace Rezuv_Haven {

class ItemSelectController;

// What the crosshair rests on for the use button.
using ObjectCanUseType = ObjectType;

// The haven's HUD (UI/Canvas/igRezuvHavenPanel): camera modes, jump, wings, use, build and rotate, the two
// shops, the leaderboard and the settings. A persistent panel: shown when the haven is entered, hidden when
// it is left; its fields (camType above all) keep their values between visits.
class IGRezuvHavenPanel : public framework::BaseUI {
public:
    engine::Ref<ItemSelectController> itemSelectController;
    std::vector<engine::Ref<engine::GameObject>> listObject; // hidden while the furniture shop is open
    engine::Ref<engine::GameObject> buildItem;
    engine::Ref<engine::GameObject> btnJump, btnWingReward, btnWingMove, btnMove, btnMoveAndSelect, btnClick,
        btnUse, img_LockUse;
    shell::CameraType camType = shell::CameraType::ThirdView;
    engine::Ref<engine::GameObject> btn_ChangeCamType, btn_ViewMap, camSetting;
    bool isActive = false, wingMove = false;
    // The hot bar and the crosshair, which stand beside the panel on the interface canvas.
    std::vector<engine::Ref<engine::GameObject>> companions;

    // The usable object under the crosshair and what using it does (cars and balls fill these in).
    ObjectCanUseType objectCanUse = ObjectCanUseType::None;
    std::function<void()> onUseCar, onUseBasketball;

    void SetInfo();
    void Close();
    void SetCamForT();
    void SetCamTopDown();
    void ActiveObject(bool active);
    void BuildItem();
    void RotateItem();
    void OnHome();
    void PlayerJump();
    void UseWing();
    void SetWing();
    void TurnOnWing();
    void ClickItem();
    void OpenShop();
    void ShowLeaderBoard();

private:
    void ApplyCamera();
    void SetMoveAndSelect(bool on);
};

} // namespace Rezuv_Haven
