#pragma once
#include "modes/prison/data/GameConfig.h"
#include "modes/prison/events/QuietEvents.h"

#include "shell/manager/Pool.h"

#include "framework/core/Singleton.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIManagerSingleton.h"

#include "engine/core/Object.h"

namespace shell {
class PlayerProfile;
class TouchField;
namespace Fennick_reskin {
class CanNotSkipPanel;
class CheckPointSkipUi;
class LoseUi;
class Player;
class ReviveUi;
} // namespace Fennick_reskin
} // namespace shell

namespace prison {

// Scene 3's frame-rate keeper; persistent once made.
class WuzzleRezuvPrisonManager : public framework::Singleton<WuzzleRezuvPrisonManager> {
public:
    static constexpr framework::SingletonAttribute singletonAttribute{"WuzzleRezuvPrisonManager", true};

protected:
    void Init() override;
};

namespace Fennick_reskin {

class ButtonController;
class CheckPointUi;
class SettingSoundUi;
class WifiUi;
class WinUi;

// The course's own manager (persistent): its configuration and coin data, the shell's pool, and the save
// root, which is the shell's one (a second root here could write older values over newer ones).
class GameManager : public framework::Singleton<GameManager> {
public:
    static constexpr framework::SingletonAttribute singletonAttribute{"Fennick_reskin.GameManager", true};

    Fennick_reskin::GameConfig GameConfig;
    shell::Fennick_reskin::Pool Pool;
    Fennick_reskin::CoinData coinData;

    // The shell's save root, or null.
    shell::PlayerProfile* PlayerProfile() const;

    void OnStartGame(StartGameEvent&) {}
    void LoadSceneNow() {}

protected:
    void Init() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
};

// The course's registry of its HUD and popups, naming the same objects as the shell's UIManager. It sits
// in the persistent interface, so it needs no persistence of its own.
class UIManager : public framework::UIManagerSingleton<UIManager> {
public:
    static constexpr framework::SingletonAttribute singletonAttribute{"Fennick_reskin.UIManager", false};

    engine::Ref<shell::Fennick_reskin::LoseUi> LoseUi;
    engine::Ref<Fennick_reskin::CheckPointUi> CheckPointUi;
    engine::Ref<shell::Fennick_reskin::ReviveUi> ReviveUi;
    engine::Ref<Fennick_reskin::SettingSoundUi> SettingSoundUi;
    engine::Ref<shell::Fennick_reskin::CheckPointSkipUi> CheckPointSkipUi;
    engine::Ref<shell::Fennick_reskin::CanNotSkipPanel> CanNotSkipPanel;
    engine::Ref<framework::BaseUI> ShopUi;
    engine::Ref<framework::BaseUI> ShopUiNew;
    engine::Ref<Fennick_reskin::WinUi> WinUi;
    engine::Ref<Fennick_reskin::WifiUi> WifiUi;
    engine::Ref<Fennick_reskin::ButtonController> ButtonController;
    engine::Ref<shell::TouchField> TouchField;

    UIManager() { isUseBackground = false; }
};

} // namespace Fennick_reskin

// Scenes that play without a mode give their player the hub's tuning.
class NormalModeController : public engine::Behaviour {
public:
    engine::Ref<shell::Fennick_reskin::Player> player; // authored

    void Start() override;
};

} // namespace prison
