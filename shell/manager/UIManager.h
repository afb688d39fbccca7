#pragma once
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIManagerSingleton.h"

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class UIParticle;
} // namespace engine

namespace shell {

class AdsBreakPanel;
class BarPanel;
class CommingSoonPanel;
class FloatingJoystick;
class HomePanel;
class IdleInterPanel;
class InGameBase;
class LeaderBoardPanel;
class LoadingInGame;
class LosePanel;
class RatingPanel;
class RevivePanel;
class SettingPanel;
class ShopPanel;
class TouchField;
class WinPanel;

namespace Fennick_reskin {
class BtnBooster;
class CanNotSkipPanel;
class CheckPointSkipUi;
class LoseUi;
class ReviveUi;
} // namespace Fennick_reskin

// The persistent interface registry: one field per panel, HUD and popup of the shell and of every mode.
// It lives on the "UI" object of the home scene, whose "Canvas" holds every panel as
// UI/Canvas/<field name>. Code anywhere opens and closes panels through UIManager::Instance(). Fields
// whose class belongs to a mode hold its base here (a panel, a HUD or a plain component); the shell
// reaches the mode's own operations through the mode links.
class UIManager : public framework::UIManagerSingleton<UIManager> {
public:
    static constexpr framework::SingletonAttribute singletonAttribute{"GameController", true};

    engine::Ref<shell::RatingPanel> RatingPanel;
    engine::Ref<shell::IdleInterPanel> IdleInterPanel;
    engine::Ref<shell::HomePanel> HomePanel;
    engine::Ref<shell::BarPanel> BarPanel;
    engine::Ref<shell::BarPanel> BarRezuvHavenPanel; // a BarPanelCrarfHaven
    engine::Ref<shell::WinPanel> WinPanel;
    engine::Ref<shell::LosePanel> LosePanel;
    engine::Ref<shell::RevivePanel> RevivePanel;
    engine::Ref<shell::FloatingJoystick> floatingJoystick;
    engine::Ref<shell::TouchField> touchField;
    engine::Ref<shell::LeaderBoardPanel> LeaderBoardPanel;
    engine::Ref<shell::AdsBreakPanel> AdsBreakPanel;
    engine::Ref<shell::ShopPanel> ShopPanel;
    engine::Ref<shell::SettingPanel> SettingPanel;
    engine::Ref<shell::LoadingInGame> LoadingInGame;
    engine::Ref<framework::BaseUI> ToiletWarPanel;
    engine::Ref<shell::CommingSoonPanel> CommingSoonPanel;
    engine::Ref<shell::InGameBase> SkarrowPanel;
    engine::Ref<engine::UIParticle> flyInCoinAttaction;
    engine::Ref<engine::UIParticle> flyInCoinAttaction_haven;
    engine::Ref<engine::UIParticle> flyInCupAttactionn;
    engine::Ref<shell::InGameBase> LmInGamePanel;
    engine::Ref<framework::BaseUI> _lmRandomMap;
    engine::Ref<framework::BaseUI> colorBlockRunPanel;
    engine::Ref<framework::BaseUI> randomMapColorPanel;
    engine::Ref<shell::InGameBase> buttonController;
    engine::Ref<Fennick_reskin::CanNotSkipPanel> canNotSkipPanel;
    engine::Ref<framework::BaseUI> checkPointUi;
    engine::Ref<Fennick_reskin::LoseUi> loseUi;
    engine::Ref<Fennick_reskin::CheckPointSkipUi> checkPointSkipUi;
    engine::Ref<Fennick_reskin::ReviveUi> reviveUi;
    engine::Ref<framework::BaseUI> winUi;
    engine::Ref<engine::Behaviour> timeMap; // the prison play clock, a plain component
    engine::Ref<framework::BaseUI> igRezuvHavenPanel;
    engine::Ref<framework::BaseUI> shopItemRezuvHavenPanel;
    engine::Ref<engine::Behaviour> itemSelectController;
    engine::Ref<engine::Behaviour> itemShopController;
    engine::Ref<engine::Behaviour> uiCarMove;
    engine::Ref<engine::GameObject> MoveAndSelect;
    engine::Ref<engine::GameObject> RaycastTarget;
    engine::Ref<shell::InGameBase> bikeMasterPanel;
    engine::Ref<framework::BaseUI> chaseModePanel;
    engine::Ref<framework::BaseUI> chaseModeLosePanel;
    engine::Ref<framework::BaseUI> chaseModeMapSelection;
    engine::Ref<framework::BaseUI> chaseModeTimeCount;
    engine::Ref<framework::BaseUI> chaseModeMonsterPanel;
    std::vector<engine::Ref<Fennick_reskin::BtnBooster>> listBtnBooster;
    std::vector<std::string> nameSeeker;
    int numberNameSeeker = 10;
    std::vector<std::string> nameHider;
    int numberNameHide = 20;
    engine::Ref<framework::BaseUI> hidderMoveUi;
    engine::Ref<framework::BaseUI> seekerMoveUi;
    engine::Ref<framework::BaseUI> hasRandomTypeUi;
    engine::Ref<framework::BaseUI> hidderWinUi;
    engine::Ref<framework::BaseUI> seekerWinUi;

    // Every booster button back to its idle state; each one's countdown ends and its booster goes off.
    void ResetAllBooster();

    // The field names in declaration order: the order in which the home scene runs the mode builders.
    static const std::vector<std::string>& FieldNames();
};

} // namespace shell
