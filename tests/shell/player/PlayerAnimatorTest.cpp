#include "tests/shell/player/PlayerWorld.h"

#include "shell/game_event/OutFitChangeEvent.h"
#include "shell/player/AnimationEvent.h"
#include "shell/player/AnimatorParameters.h"

#include "framework/core/EventManager.h"

#include <functional>

using namespace playertest;

namespace {

class PlayerAnimatorTest : public PlayerWorld {
protected:
    engine::Animator* Current() const { return player->playerAnimator->Animator(); }
};

// Each operation sets its one parameter or layer weight on the current body's animator.
TEST_F(PlayerAnimatorTest, OperationsSetTheirParameter) {
    struct Case {
        const char* name;
        std::function<void(PlayerAnimator&)> op;
        std::function<bool(const engine::Animator&)> holds;
    };
    const Case cases[] = {
        {"SetIDle", [](PlayerAnimator& a) { a.SetIDle(); },
         [](const engine::Animator& m) { return m.GetBool("Idle"); }},
        {"Moving", [](PlayerAnimator& a) { a.Moving(true); },
         [](const engine::Animator& m) { return m.GetBool("isMove"); }},
        {"Jump", [](PlayerAnimator& a) { a.Jump(true); },
         [](const engine::Animator& m) { return m.GetBool("isJump"); }},
        {"JumpTrigger", [](PlayerAnimator& a) { a.JumpTrigger(); },
         [](const engine::Animator& m) { return m.GetBool("isJump"); }},
        {"Fly", [](PlayerAnimator& a) { a.Fly(true); },
         [](const engine::Animator& m) { return m.GetBool("isFly"); }},
        {"Die", [](PlayerAnimator& a) { a.Die(); },
         [](const engine::Animator& m) { return m.GetBool("Dead"); }},
        {"Attack", [](PlayerAnimator& a) { a.Attack(); },
         [](const engine::Animator& m) { return m.GetBool("is_attack"); }},
        {"SetWin", [](PlayerAnimator& a) { a.SetWin(true); },
         [](const engine::Animator& m) { return m.GetBool("win"); }},
        {"OnWin", [](PlayerAnimator& a) { a.OnWin(); },
         [](const engine::Animator& m) { return m.GetBool("win"); }},
        {"Basketball", [](PlayerAnimator& a) { a.Basketball(true); },
         [](const engine::Animator& m) { return m.GetBool("is_Basketball"); }},
        {"SetHiding", [](PlayerAnimator& a) { a.SetHiding(true); },
         [](const engine::Animator& m) { return m.GetBool("isHiding"); }},
        {"PlayerStun", [](PlayerAnimator& a) { a.PlayerStun(false); },
         [](const engine::Animator& m) { return m.GetBool("Stun"); }},
        {"ResetStunned", [](PlayerAnimator& a) { a.Stunned(), a.ResetStunned(); },
         [](const engine::Animator& m) { return !m.GetBool("Stun"); }},
        {"SetRunState ladder", [](PlayerAnimator& a) { a.SetRunState(1, 0); },
         [](const engine::Animator& m) {
             return m.GetBool("IsLadder") && m.GetFloat("run_state") == 1 && m.speed == 0;
         }},
        {"SetRunState ground", [](PlayerAnimator& a) { a.SetRunState(0, 0); },
         [](const engine::Animator& m) { return !m.GetBool("IsLadder") && m.speed == 1; }},
        {"SetRunState climbing", [](PlayerAnimator& a) { a.SetRunState(1, 0.5f); },
         [](const engine::Animator& m) { return m.speed == 1; }},
        {"Carry ladder", [](PlayerAnimator& a) { a.Carry(CarryItemType::Ladder); },
         [](const engine::Animator& m) { return m.GetLayerWeight(1) == 2; }},
        {"Carry nothing", [](PlayerAnimator& a) { a.Carry(CarryItemType::None); },
         [](const engine::Animator& m) { return m.GetLayerWeight(1) == 0; }},
        {"SetBazoka rocket", [](PlayerAnimator& a) { a.SetBazoka(WeaponType::BazookaRoket); },
         [](const engine::Animator& m) { return m.GetLayerWeight(2) == 1; }},
        {"SetBazoka spoon", [](PlayerAnimator& a) { a.SetBazoka(WeaponType::Spoon); },
         [](const engine::Animator& m) { return m.GetLayerWeight(2) == 0; }},
        {"HideAndSeekAttack", [](PlayerAnimator& a) { a.HideAndSeekAttack(); },
         [](const engine::Animator& m) { return m.GetLayerWeight(6) == 1 && m.GetBool("is_attack"); }},
    };
    MakePlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Current()->Rebind();
        c.op(*player->playerAnimator);
        EXPECT_TRUE(c.holds(*Current()));
    }
    EXPECT_FALSE(h.Logged("has no parameter", engine::LogLevel::Warning));
}

TEST_F(PlayerAnimatorTest, CarryShowsTheBoxPropOnlyForABox) {
    MakePlayer();
    player->CarryItemType = CarryItemType::Box;
    h.Step();
    EXPECT_TRUE(player->playerAnimator->box->activeSelf());
    EXPECT_FLOAT_EQ(Current()->GetLayerWeight(1), 1);
    player->CarryItemType = CarryItemType::None;
    h.Step();
    EXPECT_FALSE(player->playerAnimator->box->activeSelf());
}

// After a premium outfit every operation acts on that body's animator without being told again.
TEST_F(PlayerAnimatorTest, FollowsThePremiumBody) {
    MakePlayer();
    PlayerOutFit* outFit = player->plyaerOutFit.get();
    EXPECT_EQ(Current(), outFit->anim[0].get());
    OutFitChangeEvent premium(AccessoryType::Premium, 3);
    framework::EventManager::Instance().Raise(premium);
    EXPECT_EQ(Current(), outFit->anim[3].get());
    player->playerAnimator->Die();
    EXPECT_TRUE(outFit->anim[3]->GetBool("Dead"));
    EXPECT_FALSE(outFit->anim[0]->GetBool("Dead"));
    OutFitChangeEvent hat(AccessoryType::Hat, 2);
    framework::EventManager::Instance().Raise(hat);
    EXPECT_EQ(Current(), outFit->anim[0].get());
}

// The attack clip's timeline reaches the weapons part only when the body has one.
TEST_F(PlayerAnimatorTest, AttackEventsReachOnlyAWeaponsPart) {
    MakePlayer();
    AnimationEvent* events = player->plyaerOutFit->anim[0]->gameObject()->GetComponent<AnimationEvent>();
    ASSERT_TRUE(events);
    player->playerAnimator->Attack();
    h.StepSeconds(1.5);
    EXPECT_FALSE(h.Logged("PlayerWeapons.StartAtk"));
    events->_playerWeapon = player->playerMove.get(); // any part stands in for the weapons here
    player->playerAnimator->Attack();
    h.StepSeconds(0.7);
    EXPECT_TRUE(h.Logged("PlayerWeapons.StartAtk"));
    EXPECT_TRUE(h.Logged("PlayerWeapons.EndAtk"));
}

} // namespace
