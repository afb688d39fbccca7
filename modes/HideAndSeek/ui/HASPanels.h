#pragma once
#include "modes/HideAndSeek/HASTypes.h"

#include "framework/ui/BaseUI.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/DelayedCall.h"
#include "engine/routine/Routine.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace HideAndSeek {

class HASMapSetUp;

// The tutorial hand of a move HUD: pops in when shown, shrinks away on Close.
class AnimTutorial : public engine::Behaviour {
public:
    void OnEnable() override;
    // Asked every frame of the hunt; the first call starts the shrink.
    void Close();

private:
    bool closing_ = false;
};

// A fill that counts a cool-down of timeCountdown seconds and then hides its own object.
class TimeCountDown : public engine::Behaviour {
public:
    int timeCountdown = 3;
    float currentTime = 0;
    engine::Ref<engine::Image> img;
    void OnEnable() override;
    void Update() override;
};

// What the two move HUDs share: the state text, the counts, the catch board and the pause, shop and
// leaderboard buttons.
class HASMoveUi : public framework::BaseUI {
public:
    static constexpr float kBoardSeconds = 2;

    engine::Ref<engine::Text> txtStateGame, txtNumberHidder, txtNumberSeeker, txtNameHidder, txtNameSeeker;
    engine::Ref<engine::GameObject> boardName;
    engine::Ref<AnimTutorial> tutorial;

    void SetInfo() { Show(); }
    void HideInfo() { Hide(); }
    void UpdateText();
    void SetBoardName(const std::string& hidderName, const std::string& seekerName);
    void OnHome();
    void ShowLeaderBoard();
    void OpenShop();
    // Shown, enabled and on an active object: the catch board is written only then.
    bool IsLive() const;
};

class HidderMoveUi : public HASMoveUi {
public:
    static constexpr float kMorphSeconds = 3;
    engine::Ref<engine::Text> tmpTextNameAttack;
    engine::Ref<engine::GameObject> btnMorph, btnChangeModelOff;

    static HidderMoveUi* Get();
    void ActiveItem();
    void JumpHidder();
};

class SeekerMoveUi : public HASMoveUi {
public:
    engine::Ref<engine::GameObject> btnAttackFill, objName;

    static SeekerMoveUi* Get();
    void Attack();
    void JumpSeeker();
};

// The winning side's popup: hides the player's HUD, shows itself for 3 s of real time with the MREC, then
// opens the shared win or lose panel.
class HASWinUi : public framework::BaseUI {
public:
    static constexpr float kCloseSeconds = 3;
    static constexpr const char* kMrecPlacement = "HidderWin";

    void SetInfo();
    void Close();

protected:
    virtual bool PlayerWins(HASPlayerType role) const = 0;

private:
    engine::DelayedCallHandle closeCall_;
};

class HidderWinUi : public HASWinUi {
public:
    static HidderWinUi* Get();

protected:
    bool PlayerWins(HASPlayerType role) const override { return role != HASPlayerType::seeker; }
};

class SeekerWinUi : public HASWinUi {
public:
    static SeekerWinUi* Get();

protected:
    bool PlayerWins(HASPlayerType role) const override { return role == HASPlayerType::seeker; }
};

// The role roulette that opens with every round: the two pictures flip 17 times and the side it lands on
// becomes the player's; a rewarded ad switches sides while it is open.
class HASRandomTypeUi : public framework::BaseUI {
public:
    static constexpr float kSwitchSeconds = 2.5f, kApplySeconds = 4, kCloseSeconds = 0.5f;
    static constexpr const char* kPlacement = "change_side";

    engine::Ref<engine::GameObject> imgHider, imgSeeker;
    engine::Ref<engine::Button> btnChangeSide;
    engine::Ref<engine::Text> txtType;
    bool isOn = false;
    engine::Ref<engine::GameObject> currentMode;

    static HASRandomTypeUi* Get();

    void SetInfo();
    engine::IEnumerator RandomType();
    engine::IEnumerator ToggleActiveState(float wait, int iterations);
    void UpdateValueType();
    void SetTypeForPlayer();
    void HideInfo();
    void ChangeSide();
    void ToggleCurrentMode();
    bool SeekerShown() const;

private:
    void OnChangeSideReward();
    bool roleApplied_ = false; // the round's role is set: a late switch reward changes nothing
};

} // namespace HideAndSeek
