#pragma once
#include "shell/ui/InGameBase.h"

#include "engine/core/Object.h"

#include <vector>

namespace engine {
class GameObject;
}
namespace shell::Fennick_reskin {
class BtnBooster;
class Player;
} // namespace shell::Fennick_reskin

namespace prison::Fennick_reskin {

class BtnCountDown;
class BtnShoot;
class UIHPBoss;

// The course's HUD (UI/Canvas/buttonController), persistent and hidden outside the course. Each frame it
// shows the buttons and indicators the player's weapon, pick-up and jetpack call for.
class ButtonController : public shell::InGameBase {
public:
    engine::Ref<UIHPBoss> UihpBoss;
    engine::Ref<BtnShoot> btnShootFruit;
    engine::Ref<BtnCountDown> btnShootRoket;
    engine::Ref<engine::GameObject> BtnPickLadder, BtnDropLadder;
    engine::Ref<engine::GameObject> BtnOpenBoxLaundryRoom;
    engine::Ref<engine::GameObject> mainRaycast;
    engine::Ref<engine::GameObject> btnJetPack;
    engine::Ref<engine::GameObject> btnBossterJetPack;
    engine::Ref<engine::GameObject> btnBazoka;
    engine::Ref<engine::GameObject> btJump;
    engine::Ref<engine::GameObject> iconKey, iconWeapon;
    engine::Ref<engine::GameObject> center;
    std::vector<engine::Ref<shell::Fennick_reskin::BtnBooster>> btnBoosters; // [0] jetpack, [1] shield
    engine::Ref<engine::GameObject> iconPickAxe, iconKeyCard;
    engine::Ref<engine::GameObject> _boxPickAxe; // the laundry box whose open button shows
    engine::Ref<shell::Fennick_reskin::Player> _player;

    void Start() override;
    void Update() override;

    void SetInfo() { Show(); }
    void Close() { Hide(); }
    void Reset();
    // The shield booster button, or null (with an error) when the list has no second entry.
    shell::Fennick_reskin::BtnBooster* btShield() const;

    void Jump();
    void Shop();
    void SkinShop();
    void ShowLeaderBoard();
    void Setting();
    void ShowPickLadderButton(bool show);
    void ShowDropLadderButton(bool show);
    void OnPickLadderButtonPressed();
    void OnDropLadder();
    void ShowOpenBoxLaundryRoom(bool show, engine::GameObject* boxPickAxe);
    void OnOpenBoxLaundryRoom();
    void ActiveRaycast(bool active);
};

} // namespace prison::Fennick_reskin
