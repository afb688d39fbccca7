// Hider and seeker bots: the hider's cycle and catch, the seeker's sight and random actions.
#include "HASWorld.h"

#include "modes/HideAndSeek/bots/BotHidderState.h"
#include "modes/HideAndSeek/bots/BotSeekerState.h"
#include "modes/HideAndSeek/player/Hammer.h"

#include "engine/core/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "shell/player/PlayerAnimator.h"
#include "engine/physics/BoxCollider.h"

namespace hastest {
namespace {

using BotsTest = HASWorld;

// Checks the hider and seeker bots inside a loaded hide-and-seek round: a test picks the player's
// role, steps frames, and compares a bot's current state pointer with the state objects the bot
// owns. Most catches pass a freshly built hammer collider straight to the bot's trigger handler,
// so they need neither a swing nor physics contact; one test goes through the player's real attack
// instead. Bots are looked up after the role is set, because that is when they spawn. Tests that
// need the hunt set timeWait to zero and step, which ends the head start.
engine::BoxCollider* MakeHammer(CharType type) {
    engine::GameObject* go = engine::GameObject::Create("hammer");
    go->tag = std::string(shell::BuildConstants::Tags::Hammer);
    go->AddComponent<HammerType>()->charType = type;
    return go->AddComponent<engine::BoxCollider>();
}

// Copies the pointers in list order and leaves out the player, who is in the same list when
// hiding. Because it is a copy, a bot keeps its index here after a catch removes it from
// listHidder.
std::vector<BotHidderState*> HiderBots(HASMapSetUp& r, const engine::GameObject* player) {
    std::vector<BotHidderState*> bots;
    for (const auto& e : r.listHidder)
        if (e.get() != player) bots.push_back(e->GetComponent<BotHidderState>());
    return bots;
}

TEST_F(BotsTest, CatchesNameTheHiderByItsPlaceAmongTheRemainingBotsAndTheSeekerOrYou) {
    StartAs(HASPlayerType::seeker);
    HASMapSetUp& r = Round();
    r.timeWait = 0;
    h.Step(2);
    std::vector<BotHidderState*> bots = HiderBots(r, Part().gameObject());
    ASSERT_EQ(bots.size(), 4u);
    // A copy, so the expected names stay as they were dealt whatever the catches do to the
    // controller's own list.
    const std::vector<std::string> names = Game().hiderNames;
    ASSERT_EQ(names.size(), 4u);
    SeekerMoveUi& hud = *SeekerMoveUi::Get();

    // The last one spawned, by the player's hammer.
    bots[3]->OnTriggerEnter(MakeHammer(CharType::player));
    EXPECT_EQ(hud.txtNameHidder->text(), names[3]);
    EXPECT_EQ(hud.txtNameSeeker->text(), "You");
    EXPECT_EQ(hud.txtNumberHidder->text(), "3");
    // The first, by a bot's hammer: a dealt seeker name.
    bots[0]->OnTriggerEnter(MakeHammer(CharType::bot));
    EXPECT_EQ(hud.txtNameHidder->text(), names[0]);
    // Which seeker name is shown is not fixed, so the test asks only that it is one of those
    // dealt.
    EXPECT_NE(std::find(Game().seekerNames.begin(), Game().seekerNames.end(), hud.txtNameSeeker->text()),
              Game().seekerNames.end());
    // The list has shifted: the bot now first stands where the first name was dealt.
    bots[1]->OnTriggerEnter(MakeHammer(CharType::bot));
    EXPECT_EQ(hud.txtNameHidder->text(), names[0]);
    // A second hit on a caught bot does nothing.
    const std::size_t left = r.listHidder.size();
    bots[1]->OnTriggerEnter(MakeHammer(CharType::bot));
    EXPECT_EQ(r.listHidder.size(), left);
    EXPECT_EQ(hud.txtNumberHidder->text(), std::to_string(left));
    EXPECT_TRUE(bots[1]->objStun->activeSelf());
    EXPECT_TRUE(bots[1]->objPlayer->activeSelf());
    // The board hides 2 s after the first of these calls.
    h.StepSeconds(2.1);
    EXPECT_FALSE(hud.boardName->activeSelf());
}

TEST_F(BotsTest, ThePlayersSwingCatchesAHiderBotInFrontAndTheBoardSaysYou) {
    StartAs(HASPlayerType::seeker);
    HASMapSetUp& r = Round();
    r.timeWait = 0;
    h.StepSeconds(0.5);
    ASSERT_EQ(r.hideAndSeekState, HideAndSeekState::StartGame);
    for (const auto& seeker : r.listSeeker) // no bot swings beside the player
        if (seeker.get() != Part().gameObject()) seeker->SetActive(false);
    BotHidderState* bot = HiderBots(r, Part().gameObject()).front();
    // With the agent off, the bot cannot walk away from the spot in front of the player before the
    // hammer arrives.
    bot->navMeshAgent->SetEnabled(false);
    const engine::Transform* me = Player().transform();
    bot->transform()->SetPosition(me->position() + me->forward() * 1.2f);
    const std::size_t before = r.listHidder.size();
    SeekerMoveUi::Get()->Attack();
    EXPECT_TRUE(SeekerMoveUi::Get()->btnAttackFill->activeSelf());
    // Long enough for the whole swing, so both the catch and the putting away of the hammer can be
    // checked afterwards.
    h.StepSeconds(1);
    EXPECT_EQ(bot->botHidder, bot->botHidderDie.get());
    EXPECT_EQ(r.listHidder.size(), before - 1);
    EXPECT_EQ(SeekerMoveUi::Get()->txtNameSeeker->text(), "You");
    EXPECT_FALSE(Part().objHammerModel.front()->activeSelf()); // put away at the swing's end
}

TEST_F(BotsTest, ACatchWithNoSeekerNamesShowsAnEmptySeekerName) {
    StartAs(HASPlayerType::seeker);
    // Cleared after the names were dealt and before the catch, which then has none to pick from
    // and must still go through.
    Game().seekerNames.clear();
    BotHidderState* bot = HiderBots(Round(), Part().gameObject()).front();
    bot->OnTriggerEnter(MakeHammer(CharType::bot));
    EXPECT_EQ(SeekerMoveUi::Get()->txtNameSeeker->text(), "");
    EXPECT_EQ(bot->botHidder, bot->botHidderDie.get());
}

TEST_F(BotsTest, AHiderBotLeavesIdleInTheHeadStartThenWaitsTwelveSecondsAtItsWaypoint) {
    StartAs(HASPlayerType::seeker);
    BotHidderState* bot = HiderBots(Round(), Part().gameObject()).front();
    ASSERT_TRUE(h.StepUntil([&] { return bot->botHidder == bot->botHidderMove.get(); }, 200));
    // Reaching the waypoint depends on the walk, so the limit is generous: 1800 frames, or 30 s at
    // 60 frames a second.
    ASSERT_TRUE(h.StepUntil([&] { return bot->botHidder == bot->botHidderWait.get(); }, 60 * 30));
    // While it waits the bot is disguised as exactly one of its props; the sum counts the active
    // ones.
    int shown = 0;
    for (const auto& m : bot->objRandom)
        shown += m->activeSelf();
    EXPECT_EQ(shown, 1);
    // 11.9 s and then 0.2 s bracket the twelve-second wait, which is over at 12.1 s.
    h.StepSeconds(11.9);
    EXPECT_EQ(bot->botHidder, bot->botHidderWait.get());
    h.StepSeconds(0.2);
    EXPECT_EQ(bot->botHidder, bot->botHidderMove.get());
}

TEST_F(BotsTest, AHiderBotWithoutWaypointsStaysPut) {
    // Must come before StartAs, which spawns the bots and runs their first frame; later, a bot
    // could already hold a target.
    Round().listBotMove.clear();
    StartAs(HASPlayerType::seeker);
    BotHidderState* bot = HiderBots(Round(), Part().gameObject()).front();
    const engine::Vector3 at = bot->transform()->position();
    h.StepSeconds(3);
    EXPECT_FALSE(bot->currentTarget.has_value());
    const engine::Vector3 now = bot->transform()->position();
    // Height is left out, so settling onto the ground does not count as moving.
    EXPECT_LT(engine::Distance(engine::Vector3(now.x, 0, now.z), engine::Vector3(at.x, 0, at.z)), 0.1f);
}

TEST_F(BotsTest, ASeekerSeesHidersStrictlyWithinFiveUnitsTheEarlierOnATie) {
    StartAs(HASPlayerType::hidder);
    HASMapSetUp& r = Round();
    BotSeekerState* seeker = r.listSeeker.front()->GetComponent<BotSeekerState>();
    const engine::Vector3 at = seeker->transform()->position();
    std::vector<engine::GameObject*> hiders;
    for (const auto& e : r.listHidder)
        hiders.push_back(e.get());
    const auto place = [&](std::size_t i, float dx) {
        hiders[i]->transform()->SetPosition(at + engine::Vector3(dx, 0, 0));
    };
    // Moves all hiders out of range first, so that only those placed back below can be seen.
    for (std::size_t i = 0; i < hiders.size(); ++i)
        place(i, 20);
    // Exactly 5 units is not yet in sight, while 4.9 is.
    place(2, 5.0f);
    EXPECT_EQ(seeker->botSeekerMove->NearestHidder(), nullptr);
    place(3, 4.9f);
    EXPECT_EQ(seeker->botSeekerMove->NearestHidder(), hiders[3]);
    // Same distance as hider 3 but on the other side, so the lower place in the list decides.
    place(1, -4.9f);
    EXPECT_EQ(seeker->botSeekerMove->NearestHidder(), hiders[1]);
    // The hiding player is one of them.
    const std::size_t player = static_cast<std::size_t>(
        std::find(hiders.begin(), hiders.end(), Part().gameObject()) - hiders.begin());
    // A failed search would give an index equal to the size, and place() would then reach past the
    // end.
    ASSERT_LT(player, hiders.size());
    // At 1 unit the player is nearer than the two bots at 4.9, so distance wins here and not list
    // order.
    place(player, 1);
    EXPECT_EQ(seeker->botSeekerMove->NearestHidder(), Part().gameObject());
}

TEST_F(BotsTest, ASeekersRandomActionIsAJumpOnZeroAndASwingOtherwise) {
    StartAs(HASPlayerType::hidder);
    HASMapSetUp& r = Round();
    r.timeWait = 0;
    for (const auto& e : r.listHidder) // nobody in sight
        e->transform()->SetPosition({1000, 0, 1000});
    BotSeekerState* seeker = r.listSeeker.front()->GetComponent<BotSeekerState>();
    ASSERT_TRUE(h.StepUntil([&] { return seeker->botSeeker == seeker->botSeekerMove.get(); }, 200));
    for (const auto& [draw, expected] :
         {std::pair{0.1f, HASBotState::jump}, std::pair{0.5f, HASBotState::find},
          std::pair{0.9f, HASBotState::find}}) {
        SCOPED_TRACE(draw);
        ASSERT_TRUE(h.StepUntil([&] { return seeker->botSeeker == seeker->botSeekerMove.get(); }, 200));
        // Half a frame left on this timer makes it run out in the single step below, while 10 s on
        // the other keeps a new destination from falling due in the same step.
        seeker->botSeekerMove->actionTimer = engine::Time::deltaTime() / 2;
        seeker->botSeekerMove->destinationUpdateTimer = 10;
        // Scripted right before the step, so that the action choice is what uses the draw: 0.1
        // must give a jump, 0.5 and 0.9 a find.
        engine::Random::Script({draw});
        h.Step(1);
        EXPECT_EQ(seeker->HasBotState, expected);
        // Gives the action time to finish; the wait at the top of the loop then confirms the bot
        // is moving again.
        h.StepSeconds(1.2);
    }
}

TEST_F(BotsTest, ASeekerBotEndsTheHuntForTheSeekersWhenNoHiderIsLeft) {
    StartAs(HASPlayerType::seeker);
    HASMapSetUp& r = Round();
    r.timeWait = 0;
    // The player is in this list too when seeking, so the last entry is used to get a bot.
    BotSeekerState* seeker = r.listSeeker.back()->GetComponent<BotSeekerState>();
    ASSERT_TRUE(h.StepUntil([&] { return seeker->botSeeker == seeker->botSeekerMove.get(); }, 200));
    r.listHidder.clear();
    // Called by hand with no frame stepped, so the end of the round comes from this one bot's
    // update.
    seeker->Update();
    EXPECT_EQ(r.hideAndSeekState, HideAndSeekState::SeekerWin);
}

} // namespace
} // namespace hastest
