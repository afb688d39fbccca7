// shell::HideAndSeekLink over the round set-up, the player's part and the HUDs.
#include "modes/HideAndSeek/HASMapSetUp.h"
#include "modes/HideAndSeek/HideAndSeekController.h"
#include "modes/HideAndSeek/bots/BotSeekerState.h"
#include "modes/HideAndSeek/player/PlayerChangeModel.h"
#include "modes/HideAndSeek/ui/HASPanels.h"
#include "modes/HideAndSeek/HASReach.h"

#include "shell/manager/ModeLinks.h"
#include "shell/player/AnimatorParameters.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

#include <memory>

namespace HideAndSeek {
namespace {

// Null for a null object or one without a BotSeekerState, which turns the bot calls below into
// no-ops.
BotSeekerState* Seeker(engine::GameObject* bot) {
    return bot ? bot->GetComponent<BotSeekerState>() : nullptr;
}

// Holds no state of its own. Each call looks its target up again, because the set-up goes away
// with the scene and a kept pointer would outlive a reload. When the target is missing, setters do
// nothing and getters return a neutral value.
class HideAndSeekLinkImpl final : public shell::HideAndSeekLink {
public:
    void ReloadScene() override {
        if (HASMapSetUp* s = SetUp()) s->ReloadScene();
    }
    // Also clears both participant lists, which a round in StartGame or EndGame takes as a win for
    // the seekers.
    void ReturnAllToPool() override {
        if (HASMapSetUp* s = SetUp()) s->ReturnAllToPool();
    }
    void ActiveFalseMap() override {
        if (HASMapSetUp* s = SetUp()) s->ActiveFalseMap();
    }
    HideAndSeekState GetHideAndSeekState() override {
        const HASMapSetUp* s = SetUp();
        // SelectType is the state in which the set-up's Update does nothing, so a missing scene
        // looks like a round that has not begun.
        return s ? s->hideAndSeekState : HideAndSeekState::SelectType;
    }
    // Takes effect at the set-up's next Update. Setting SpawnCharacter, for instance, makes that
    // Update spawn the bots and go on to Wait.
    void SetHideAndSeekState(HideAndSeekState state) override {
        if (HASMapSetUp* s = SetUp()) s->ChangeStateMap(state);
    }
    void UnActiveModel() override {
        if (PlayerChangeModel* p = PlayerChangeModel::Shared()) p->UnActiveModel();
    }
    void UnActiveHammer() override {
        if (PlayerChangeModel* p = PlayerChangeModel::Shared()) p->UnActiveHammer();
    }
    void SetModelPlayerActive(bool active) override {
        if (PlayerChangeModel* p = PlayerChangeModel::Shared(); p && p->modelPlayer)
            p->modelPlayer->SetActive(active);
    }
    void SetModelMorphActive(bool active) override {
        if (PlayerChangeModel* p = PlayerChangeModel::Shared(); p && p->modelMorph)
            p->modelMorph->SetActive(active);
    }
    HASPlayerType GetPlayerType() override {
        const PlayerChangeModel* p = PlayerChangeModel::Shared();
        return p ? p->playerType : HASPlayerType::none;
    }
    void SetPlayerType(HASPlayerType type) override {
        if (PlayerChangeModel* p = PlayerChangeModel::Shared()) p->playerType = type;
    }
    void HidderMoveUiSetInfo() override {
        if (HidderMoveUi* h = HidderMoveUi::Get()) h->SetInfo();
    }
    void HidderMoveUiHideInfo() override {
        if (HidderMoveUi* h = HidderMoveUi::Get()) h->HideInfo();
    }
    void SeekerMoveUiSetInfo() override {
        if (SeekerMoveUi* s = SeekerMoveUi::Get()) s->SetInfo();
    }
    void SeekerMoveUiHideInfo() override {
        if (SeekerMoveUi* s = SeekerMoveUi::Get()) s->HideInfo();
    }
    // Only one HUD belongs to the player's role, but both are refreshed, so the caller needn't
    // know which.
    void UpdateText() override {
        if (HidderMoveUi* h = HidderMoveUi::Get()) h->UpdateText();
        if (SeekerMoveUi* s = SeekerMoveUi::Get()) s->UpdateText();
    }
    // Only shows the fill; no call in this class hides it again.
    void ShowSeekerAttackFill() override {
        if (SeekerMoveUi* s = SeekerMoveUi::Get(); s && s->btnAttackFill) s->btnAttackFill->SetActive(true);
    }
    void ActiveHammer(bool active) override {
        if (PlayerChangeModel* p = PlayerChangeModel::Shared()) p->ActiveHammer(active);
    }
    void SetHammerAttack(bool attacking) override {
        PlayerChangeModel* p = PlayerChangeModel::Shared();
        if (!p) return;
        if (attacking)
            p->StartPlayerAttack();
        else
            p->EndPlayerAttack();
    }
    void SetHammerTrail(bool on) override {
        if (PlayerChangeModel* p = PlayerChangeModel::Shared()) p->ActiveHammerTrail(on);
    }
    void UpdateHammer(engine::GameObject* bot, bool active) override {
        if (BotSeekerState* s = Seeker(bot)) s->UpdateHammer(active);
    }
    // Puts the hammer away and takes the weight off the hammer animation layer before the bot goes
    // back to moving, so the move state does not start with the attack pose on top. The state
    // object stays owned by the bot; ChangeState gets a plain pointer.
    void EndAttackBot(engine::GameObject* bot) override {
        BotSeekerState* s = Seeker(bot);
        if (!s) return;
        s->UpdateHammer(false);
        if (s->anim) s->anim->SetLayerWeight(shell::AnimatorParameters::kHammerLayer, 0);
        if (s->botSeekerMove) s->ChangeState(s->botSeekerMove.get());
    }
    void SetBotTrails(engine::GameObject* bot, bool on) override {
        if (BotSeekerState* s = Seeker(bot)) s->SetTrails(on);
    }
    void SetBotEffectHit(engine::GameObject* bot, bool on) override {
        if (BotSeekerState* s = Seeker(bot); s && s->effectHit) s->effectHit->SetActive(on);
    }
};

// The initializer runs during static initialization and hands the link's ownership to ModeLinks.
// Everything here sits in an unnamed namespace, so no other file can refer to it; a linker taking
// this from a static library may drop the object file, and the registration with it.
static const bool registered = shell::ModeLinks::Register(std::make_unique<HideAndSeekLinkImpl>());

} // namespace
} // namespace HideAndSeek
