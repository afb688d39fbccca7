/*
 * Checks monsters and bots inside a running round on map 1: target choice, stun, death and
 * replacement for monsters, routes, kicks and death for bots. The tests call handlers such as
 * OnTriggerEnter, Kick and Die directly and step time where a delayed routine has to finish.
 * Results are read from the entities and from the map's lists, which a death must update. Where a
 * test refills the map, it first stops the routines and clears the entities, then calls SetInfo.
 */
#include "ChaseFixture.h"

#include "modes/chase/bots/TTBotBehavior.h"
#include "modes/chase/bots/kickable.h"
#include "modes/chase/monsters/MonsterBehavior.h"
#include "modes/chase/props/HideObject.h"
#include "modes/chase/props/PushableObject.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace chasetest;
using chase::MonsterController;
using chase::TTBotController;
using shell::AiState;
using MonsterState = shell::Fennick_reskin::MonsterState;

namespace {

class Monsters : public ChaseWorld {
protected:
    void SetUp() override {
        ChaseWorld::SetUp();
        // Seeded before Enter, so that the monsters drawn on entering repeat from run to run.
        engine::Random::InitState(3);
        ASSERT_TRUE(Enter(1));
        h.StepSeconds(0.5);
    }
    // The offset is added in world axes, so its length is the target's distance from the monster.
    engine::Transform* Target(const char* name, engine::Vector3 offset, MonsterController* from) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(from->transform()->position() + offset);
        return go->transform();
    }
};

// Nearest visible one wins; ties go to the earlier entry; inactive and hidden ones are skipped; with none,
// the player.
TEST_F(Monsters, FindClosestTargetTakesTheNearestVisibleAndFallsBackToThePlayer) {
    MonsterController* m = Map()->activeMonsters[0].get();
    m->transform()->SetPosition(Map()->playerStartPos->position() + engine::Vector3(20, 0, 20)); // ties exact
    engine::Transform* a = Target("A", {3, 0, 0}, m);
    engine::Transform* b = Target("B", {0, 0, 3}, m);
    engine::Transform* c = Target("C", {1, 0, 0}, m);
    // A and B tie at 3. C at 1 would win if it were active, and Far at 9 wins only when the nearer
    // ones drop out.
    engine::Transform* far = Target("Far", {9, 0, 0}, m);
    c->gameObject()->SetActive(false);
    // A reference to the map's own list, so each assignment below changes what the monster
    // searches.
    auto& list = Map()->potentialTargets;
    list = {a, b, c, far};
    EXPECT_EQ(m->FindClosestTarget(), a);
    list = {b, a, far};
    EXPECT_EQ(m->FindClosestTarget(), b);
    chase::HideObject* place = Map()->hideObjects[1].get();
    // Occupying the place is what makes A invisible: A stays active and listed first, yet Far is
    // chosen.
    place->Interact(a->gameObject(), nullptr, true);
    list = {a, far};
    EXPECT_EQ(m->FindClosestTarget(), far);
    list = {c};
    EXPECT_EQ(m->FindClosestTarget(), Player()->transform());
    list.clear();
    EXPECT_EQ(m->FindClosestTarget(), Player()->transform());
}

// The recovery runs on real time: it comes also while the game is paused.
TEST_F(Monsters, AStunLastsFiveRealSecondsAtTimeScaleZero) {
    MonsterController* m = Map()->activeMonsters[0].get();
    m->Stun();
    EXPECT_TRUE(m->isStunned);
    EXPECT_EQ(m->Behaviour->CurrentState(), MonsterState::Idle);
    // The scale drops to zero after the stun has begun. The steps add up to 4.9 + 0.2 = 5.1 s,
    // just past the five seconds, while scaled time stands still.
    engine::Time::SetTimeScale(0);
    h.StepSeconds(4.9);
    EXPECT_TRUE(m->isStunned);
    h.StepSeconds(0.2);
    // The time scale is global, so it goes back to 1 before the test ends.
    engine::Time::SetTimeScale(1);
    EXPECT_FALSE(m->isStunned);
    EXPECT_TRUE(h.Logged("recovered from stun"));
}

TEST_F(Monsters, ADeadMonsterIsReplacedFiveSecondsLaterOnlyWhileFewerThanThreeRemain) {
    ASSERT_EQ(Map()->activeMonsters.size(), 3u);
    const MonsterController* dead = Map()->activeMonsters[0].get();
    // Copied before the death, because a dead monster's object returns to the pool and could be
    // handed out again.
    const shell::MonsterType type = dead->monsterType;
    Map()->activeMonsters[0]->Die();
    EXPECT_EQ(Map()->activeMonsters.size(), 2u);
    // 4.8 s is just short of the delay, and 4.8 + 0.4 = 5.2 s is just past it.
    h.StepSeconds(4.8);
    EXPECT_EQ(Map()->activeMonsters.size(), 2u);
    h.StepSeconds(0.4);
    ASSERT_EQ(Map()->activeMonsters.size(), 3u);
    EXPECT_EQ(Map()->activeMonsters.back()->monsterType, type);
    // With a fourth in play, a death leaves three, which is the cap: no replacement.
    MonsterController* extra = gm->Pool.InstantiateMonster<MonsterController>(
        shell::MonsterType::LiriliLarila, Map()->monsterTransforms[3]->position());
    ASSERT_NE(extra, nullptr);
    // A monster taken from the pool by hand needs both calls: Init prepares it and RegisterMonster
    // adds it to the active list.
    extra->Init();
    Map()->RegisterMonster(extra);
    ASSERT_EQ(Map()->activeMonsters.size(), 4u);
    Map()->activeMonsters[1]->Die();
    // Six seconds outlast the five-second delay, so a replacement would have appeared by now.
    h.StepSeconds(6);
    EXPECT_EQ(Map()->activeMonsters.size(), 3u);
}

TEST_F(Monsters, AStationaryBlockLeavesAMonsterAndASlidingOneKillsIt) {
    MonsterController* m = Map()->activeMonsters[0].get();
    engine::GameObject* blockGo = engine::GameObject::Find("PushableObject");
    ASSERT_NE(blockGo, nullptr);
    auto* collider = blockGo->GetComponent<engine::Collider>();
    // The handler is called with the block's collider, so the result does not depend on a real
    // contact in the physics scene.
    m->OnTriggerEnter(collider);
    EXPECT_FALSE(m->isDead);
    EXPECT_TRUE(h.Logged("collided with stationary PushableObject. No action taken."));
    blockGo->GetComponent<chase::PushableObject>()->Push();
    // The block is sliding from here on, so only the stun can explain why the next contact does
    // nothing.
    m->Stun();
    m->OnTriggerEnter(collider);
    EXPECT_FALSE(m->isDead); // stunned: ignored
    // Cleared by hand instead of waiting five seconds, with no step in between, so the block is
    // still pushing at the contact that kills.
    m->isStunned = false;
    m->OnTriggerEnter(collider);
    EXPECT_TRUE(m->isDead);
    EXPECT_FALSE(m->gameObject()->activeSelf());
}

class Bots : public ChaseWorld {};

TEST_F(Bots, WithoutARouteNoBotAndTenBotsOnFourRoutesGiveEightRouted) {
    ASSERT_TRUE(Enter(1));
    // A spawn sequence stopped half-way leaves its flag set.
    Map()->StopAllCoroutines();
    Map()->isSpawning = false;
    Map()->ClearMapEntities();
    // Copied before the map's list is emptied, because the second half of the test puts four of
    // these routes back.
    const std::vector<engine::Ref<chase::Route>> routes = Map()->routes;
    Map()->routes.clear();
    Map()->SetInfo();
    h.StepSeconds(6);
    EXPECT_TRUE(Map()->activeAIs.empty());

    Map()->StopAllCoroutines();
    Map()->isSpawning = false;
    Map()->ClearMapEntities();
    // Four routes with two places each hold eight bots. The other two still spawn, but keep a
    // negative route index.
    Map()->routes.assign(routes.begin(), routes.begin() + 4);
    Map()->SetInfo();
    h.StepSeconds(6);
    ASSERT_EQ(Map()->activeAIs.size(), 10u);
    int routed = 0;
    for (const auto& bot : Map()->activeAIs)
        if (bot->CurrentRouteIndex() >= 0) ++routed;
    EXPECT_EQ(routed, 8);
    for (const auto& [route, count] : Map()->routeAssignments)
        EXPECT_EQ(count, 2) << route;
}

TEST_F(Bots, AKickImpulsesUpAndForwardAndAStunnedBotIgnoresTheNext) {
    ASSERT_TRUE(Enter(1));
    h.StepSeconds(1.5);
    ASSERT_FALSE(Map()->activeAIs.empty());
    TTBotController* bot = Map()->activeAIs[0].get();
    auto* kick = bot->GetComponent<chase::kickable>();
    h.ClearLogs();
    // The length of (0.7, 0.3) is sqrt(0.58), about 0.7616, so the parts are 0.7 / 0.7616 x 15 =
    // 13.79 and 0.3 / 0.7616 x 15 = 5.91.
    kick->Kick({1, 0, 0}, 10);
    // (0.7, 0.3, 0) normalised x 15
    EXPECT_TRUE(h.Logged("kicked with force (13.79, 5.91, 0.00), Rigidbody kinematic: False"));
    EXPECT_EQ(bot->behavior->CurrentState, AiState::Idle);
    EXPECT_TRUE(kick->isStunned);
    // Without this the line logged by the first kick would still be found below.
    h.ClearLogs();
    kick->Kick({1, 0, 0}, 10);
    EXPECT_FALSE(h.Logged("kicked with force"));
}

TEST_F(Bots, ABotTouchedTwiceWhileDyingGoesBackToThePoolOnce) {
    ASSERT_TRUE(Enter(1));
    h.StepSeconds(6); // all ten out, so no spawn takes the dead one again
    ASSERT_EQ(Map()->activeAIs.size(), 10u);
    TTBotController* bot = Map()->activeAIs[0].get();
    bot->Die();
    h.StepSeconds(0.5);
    // The bot is still dying, half a second in; this call must not start a second return to the
    // pool.
    bot->Die();
    EXPECT_EQ(bot->behavior->CurrentState, AiState::Die);
    h.ClearLogs();
    // This ends 3 s after the first Die and 2.5 s after the second. An object given back twice
    // would show as the pool's warning.
    h.StepSeconds(2.5);
    EXPECT_FALSE(bot->gameObject()->activeSelf());
    EXPECT_FALSE(h.Logged("already cached in a pool", engine::LogLevel::Warning));
    // Each comparison adds 0 or 1, so the sum is the number of death records for this bot.
    int deaths = 0;
    for (const auto& [dead, time] : Map()->deadAIs)
        deaths += dead.get() == bot;
    EXPECT_EQ(deaths, 1);
    for (const auto& alive : Map()->activeAIs)
        EXPECT_NE(alive.get(), bot);
}

} // namespace
