/*
 * Calls the player's animation operations and reads the outcome from the engine animator
 * underneath: parameters, layer weights and playback speed. Carried items are set on the player
 * and take effect on the next frame, outfits arrive as raised events, and attack timing comes from
 * the AnimationEvent component beside the body's animator. Each test makes its own player first,
 * since the animators belong to that player's outfit bodies.
 */
#include "tests/shell/player/PlayerWorld.h"

#include "shell/game_event/OutFitChangeEvent.h"
#include "shell/player/AnimationEvent.h"
#include "shell/player/AnimatorParameters.h"

#include "framework/core/EventManager.h"

#include <functional>

using namespace playertest;

namespace {

class PlayerAnimator : public PlayerWorld {
protected:
    // Asks the player anew on each call. A kept pointer would go stale once a premium outfit makes
    // another body's animator current.
    engine::Animator* Current() const { return player->playerAnimator->Animator(); }
};

// Each operation sets its one parameter or layer weight on the current body's animator.
TEST_F(PlayerAnimator, OperationsSetTheirParameter) {
    // One rule per row: op acts through the player's wrapper, and holds then inspects the engine
    // animator itself.
    struct Case {
        const char* name;
        std::function<void(Fennick_reskin::PlayerAnimator&)> op;
        std::function<bool(const engine::Animator&)> holds;
    };
    // Some rows are less direct than they look. PlayerStun(false) still sets Stun, so its argument
    // is not an on/off switch. ResetStunned stuns first, because a false value would otherwise
    // prove nothing. Carry gives layer 1 a weight of 2 for a ladder, and SetBazoka raises layer 2
    // for the rocket but not for the spoon.
    const Case cases[] = {
        {"SetIDle", [](Fennick_reskin::PlayerAnimator& a) { a.SetIDle(); },
         [](const engine::Animator& m) { return m.GetBool("Idle"); }},
        {"Moving", [](Fennick_reskin::PlayerAnimator& a) { a.Moving(true); },
         [](const engine::Animator& m) { return m.GetBool("isMove"); }},
        {"Jump", [](Fennick_reskin::PlayerAnimator& a) { a.Jump(true); },
         [](const engine::Animator& m) { return m.GetBool("isJump"); }},
        {"JumpTrigger", [](Fennick_reskin::PlayerAnimator& a) { a.JumpTrigger(); },
         [](const engine::Animator& m) { return m.GetBool("isJump"); }},
        {"Fly", [](Fennick_reskin::PlayerAnimator& a) { a.Fly(true); },
         [](const engine::Animator& m) { return m.GetBool("isFly"); }},
        {"Die", [](Fennick_reskin::PlayerAnimator& a) { a.Die(); },
         [](const engine::Animator& m) { return m.GetBool("Dead"); }},
        {"Attack", [](Fennick_reskin::PlayerAnimator& a) { a.Attack(); },
         [](const engine::Animator& m) { return m.GetBool("is_attack"); }},
        {"SetWin", [](Fennick_reskin::PlayerAnimator& a) { a.SetWin(true); },
         [](const engine::Animator& m) { return m.GetBool("win"); }},
        {"OnWin", [](Fennick_reskin::PlayerAnimator& a) { a.OnWin(); },
         [](const engine::Animator& m) { return m.GetBool("win"); }},
        {"Basketball", [](Fennick_reskin::PlayerAnimator& a) { a.Basketball(true); },
         [](const engine::Animator& m) { return m.GetBool("is_Basketball"); }},
        {"SetHiding", [](Fennick_reskin::PlayerAnimator& a) { a.SetHiding(true); },
         [](const engine::Animator& m) { return m.GetBool("isHiding"); }},
        {"PlayerStun", [](Fennick_reskin::PlayerAnimator& a) { a.PlayerStun(false); },
         [](const engine::Animator& m) { return m.GetBool("Stun"); }},
        {"ResetStunned", [](Fennick_reskin::PlayerAnimator& a) { a.Stunned(), a.ResetStunned(); },
         [](const engine::Animator& m) { return !m.GetBool("Stun"); }},
        {"SetRunState ladder", [](Fennick_reskin::PlayerAnimator& a) { a.SetRunState(1, 0); },
         [](const engine::Animator& m) {
             // On a ladder a zero second argument freezes the clip: (1, 0) gives speed 0, while
             // (1, 0.5) plays at 1. Off the ladder the second argument does not freeze it, so (0,
             // 0) also plays at 1.
             return m.GetBool("IsLadder") && m.GetFloat("run_state") == 1 && m.speed == 0;
         }},
        {"SetRunState ground", [](Fennick_reskin::PlayerAnimator& a) { a.SetRunState(0, 0); },
         [](const engine::Animator& m) { return !m.GetBool("IsLadder") && m.speed == 1; }},
        {"SetRunState climbing", [](Fennick_reskin::PlayerAnimator& a) { a.SetRunState(1, 0.5f); },
         [](const engine::Animator& m) { return m.speed == 1; }},
        {"Carry ladder", [](Fennick_reskin::PlayerAnimator& a) { a.Carry(CarryItemType::Ladder); },
         [](const engine::Animator& m) { return m.GetLayerWeight(1) == 2; }},
        {"Carry nothing", [](Fennick_reskin::PlayerAnimator& a) { a.Carry(CarryItemType::None); },
         [](const engine::Animator& m) { return m.GetLayerWeight(1) == 0; }},
        {"SetBazoka rocket", [](Fennick_reskin::PlayerAnimator& a) { a.SetBazoka(WeaponType::BazookaRoket); },
         [](const engine::Animator& m) { return m.GetLayerWeight(2) == 1; }},
        {"SetBazoka spoon", [](Fennick_reskin::PlayerAnimator& a) { a.SetBazoka(WeaponType::Spoon); },
         [](const engine::Animator& m) { return m.GetLayerWeight(2) == 0; }},
        {"HideAndSeekAttack", [](Fennick_reskin::PlayerAnimator& a) { a.HideAndSeekAttack(); },
         [](const engine::Animator& m) { return m.GetLayerWeight(6) == 1 && m.GetBool("is_attack"); }},
    };
    MakePlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Returns the animator to its defaults, so a value left by one row cannot satisfy the
        // next. Jump and JumpTrigger, for example, both read isJump.
        Current()->Rebind();
        c.op(*player->playerAnimator);
        // No frame is stepped in between, so each operation has to take effect within the call.
        EXPECT_TRUE(c.holds(*Current()));
    }
    // Checked once for the whole table: an operation that names a parameter the animator lacks
    // would leave this warning.
    EXPECT_FALSE(h.Logged("has no parameter", engine::LogLevel::Warning));
}

TEST_F(PlayerAnimator, CarryShowsTheBoxPropOnlyForABox) {
    MakePlayer();
    // The item is set on the player and not through Carry, so the step is needed for the per-frame
    // update to pass it on. A box gives layer 1 a weight of 1, where a ladder gives 2.
    player->CarryItemType = CarryItemType::Box;
    h.Step();
    EXPECT_TRUE(player->playerAnimator->box->activeSelf());
    EXPECT_FLOAT_EQ(Current()->GetLayerWeight(1), 1);
    player->CarryItemType = CarryItemType::None;
    h.Step();
    EXPECT_FALSE(player->playerAnimator->box->activeSelf());
}

// After a premium outfit every operation acts on that body's animator without being told again.
TEST_F(PlayerAnimator, FollowsThePremiumBody) {
    MakePlayer();
    PlayerOutFit* outFit = player->plyaerOutFit.get();
    EXPECT_EQ(Current(), outFit->anim[0].get());
    // The number picks the body: premium 3 makes anim[3] current, and Die must then reach that
    // animator and leave body 0 untouched.
    OutFitChangeEvent premium(AccessoryType::Premium, 3);
    framework::EventManager::Instance().Raise(premium);
    EXPECT_EQ(Current(), outFit->anim[3].get());
    player->playerAnimator->Die();
    EXPECT_TRUE(outFit->anim[3]->GetBool("Dead"));
    EXPECT_FALSE(outFit->anim[0]->GetBool("Dead"));
    // A hat is no body of its own, so its number does not select anim[2]; the player goes back to
    // body 0.
    OutFitChangeEvent hat(AccessoryType::Hat, 2);
    framework::EventManager::Instance().Raise(hat);
    EXPECT_EQ(Current(), outFit->anim[0].get());
}

// The attack clip's timeline reaches the weapons part only when the body has one.
TEST_F(PlayerAnimator, AttackEventsReachOnlyAWeaponsPart) {
    MakePlayer();
    AnimationEvent* events = player->plyaerOutFit->anim[0]->gameObject()->GetComponent<AnimationEvent>();
    ASSERT_TRUE(events);
    player->playerAnimator->Attack();
    // The second attack shows both events within 0.7 s, so 1.5 s is ample for them to pass here,
    // where no weapons part is set and nothing may be logged.
    h.StepSeconds(1.5);
    EXPECT_FALSE(h.Logged("PlayerWeapons.StartAtk"));
    events->_playerWeapon = player->playerMove.get(); // any part stands in for the weapons here
    player->playerAnimator->Attack();
    h.StepSeconds(0.7);
    EXPECT_TRUE(h.Logged("PlayerWeapons.StartAtk"));
    EXPECT_TRUE(h.Logged("PlayerWeapons.EndAtk"));
}

} // namespace
