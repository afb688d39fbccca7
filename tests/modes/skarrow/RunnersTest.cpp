/*
 * Tests the course's runners and what governs them: the state machine, the spawner, the pool, the
 * kill platform and the editor agent. The first test runs a machine alone, with states that write
 * each call to a log. The others open the course through Play and get runners from gm->Pool,
 * either by way of the spawner or directly. A runner that has gone back to the pool shows as an
 * inactive object, which is what the pooling tests read.
 */
#include "SkarrowFixture.h"

#include "modes/skarrow/bots/AllyParkourRunner.h"
#include "modes/skarrow/bots/MapEditorAgent.h"
#include "modes/skarrow/bots/SkarrowAiEnemy.h"
#include "modes/skarrow/bots/SkarrowEnemyManager.h"
#include "modes/skarrow/bots/states/StateMachineSkarrow.h"
#include "modes/skarrow/content/SkarrowCourse.h"
#include "modes/skarrow/props/PlatfromKill.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"

#include <string>
#include <vector>

using namespace skarrow;

namespace {

// A machine whose states note what runs.
struct Noting : Interface::IStateSkarrow {
    std::string name;
    std::vector<std::string>* log;
    Noting(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void Enter() override { log->push_back(name + ".Enter"); }
    void Exit() override { log->push_back(name + ".Exit"); }
    void Update() override { log->push_back(name + ".Update"); }
    void PhysicsUpdate() override { log->push_back(name + ".PhysicsUpdate"); }
    void OnCollisionEnter(const engine::Collision&) override { log->push_back(name + ".CollisionEnter"); }
    void OnCollisionExit(const engine::Collision&) override { log->push_back(name + ".CollisionExit"); }
};
// Both states write to the one log of their machine, so calls to either appear in a single order.
// They hold its address, so a copied machine would still write to the first one's log.
struct NotingMachine : Interface::StateMachineSkarrow {
    std::vector<std::string> log;
    Noting a{"a", &log}, b{"b", &log};
};

TEST(RunnerMachine, ExitThenEnterAReEntryAndNothingWithoutAState) {
    NotingMachine m;
    const engine::Collision c;
    m.Update();
    m.PhysicsUpdate();
    m.OnCollisionEnter(c);
    EXPECT_TRUE(m.log.empty());
    m.SetState(&m.a);
    m.SetState(&m.b);
    // Setting the state that is already current is a full re-entry: b.Exit, then b.Enter.
    m.SetState(&m.b);
    m.Update();
    m.PhysicsUpdate();
    m.OnCollisionEnter(c);
    m.OnCollisionExit(c);
    EXPECT_EQ(m.log,
              (std::vector<std::string>{"a.Enter", "a.Exit", "b.Enter", "b.Exit", "b.Enter", "b.Update",
                                        "b.PhysicsUpdate", "b.CollisionEnter", "b.CollisionExit"}));
}

class RunnersTest : public skarrowtest::SkarrowWorld {
protected:
    SkarrowEnemyManager& Spawner() const { return *Controller().enemyManager; }
    int Live() const {
        int n = 0;
        for (const auto& r : Spawner()._allyParkourRunners)
            n += r && r->gameObject()->activeInHierarchy();
        return n;
    }
    // With `from` equal to `to` the runner already stands on its goal and has nowhere to go, which
    // is how the stalled cases are made.
    AllyParkourRunner* RunnerAt(int from, int to) {
        auto* r = gm->Pool.InstantiateAllyParkourRunner<AllyParkourRunner>();
        r->transform()->SetPosition(Checkpoint(from).transform()->position());
        r->SetInfo(Checkpoint(to).transform()->position());
        return r;
    }
};

TEST_F(RunnersTest, TheSpawnerSpawnsUpToMaxLevelWhileACheckpointFiveOnExists) {
    Play();
    Spawner().maxLevel = 10;
    struct Case {
        int level, max;
        bool spawns;
    };
    // Level 5 passes at a maximum of 5, so the limit is inclusive, and 5 + 5 = 10 is still a
    // checkpoint. Level 6 fails first on the maximum and then, with a maximum of 10, because there
    // is no checkpoint 11.
    for (const Case c : {Case{0, 5, true}, Case{5, 5, true}, Case{6, 5, false}, Case{6, 10, false}}) {
        Spawner().maxLevel = c.max;
        EXPECT_EQ(Spawner().SpawnFor(c.level) != nullptr, c.spawns) << c.level << " max " << c.max;
    }
}

TEST_F(RunnersTest, OneRunnerAnIntervalAfterTheFirstSecond) {
    Play();
    // 0.7 s have gone; the first spawn comes at 1 s, then one every 6 s.
    EXPECT_EQ(Live(), 0);
    // 0.7 + 0.4 = 1.1 s, just past the first spawn; 6 s more gives 7.1 s, just past the second at
    // 7 s.
    h.StepSeconds(0.4);
    EXPECT_EQ(Spawner()._allyParkourRunners.size(), 1u);
    h.StepSeconds(6);
    EXPECT_EQ(Spawner()._allyParkourRunners.size(), 2u);
}

TEST_F(RunnersTest, ARunnerCrossesLinksAndIsPooledWhenItStopsUnlessKept) {
    Play();
    Spawner().maxLevel = -1; // no spawns of its own
    AllyParkourRunner* walker = RunnerAt(0, 5);
    AllyParkourRunner* kept = RunnerAt(3, 3);
    kept->isDontDestroy = true;
    AllyParkourRunner* idle = RunnerAt(4, 4);
    const float linkEnd = layout::Course().links.front().to.z;
    EXPECT_TRUE(h.StepUntil([&] { return walker->transform()->position().z > linkEnd; }, 60 * 20))
        << "stuck at z " << walker->transform()->position().z;
    EXPECT_TRUE(walker->gameObject()->activeSelf());
    h.StepSeconds(4.5);
    EXPECT_FALSE(idle->gameObject()->activeSelf()) << "stalled: back in the pool";
    EXPECT_TRUE(kept->gameObject()->activeSelf());
}

TEST_F(RunnersTest, AKillPlatformPoolsARunnerThatTouchesIt) {
    Play();
    Spawner().maxLevel = -1;
    AllyParkourRunner* r = RunnerAt(1, 2);
    PlatfromKill* kill = nullptr;
    for (PlatfromKill* k : engine::FindObjectsOfType<PlatfromKill>(false))
        if (!k->IsDoor && k->gameObject()->name == "PlatfromKill") {
            kill = k;
            break;
        }
    ASSERT_NE(kill, nullptr);
    engine::Collision touch;
    touch.collider = r->GetComponent<engine::Collider>();
    kill->OnCollisionEnter(touch);
    EXPECT_FALSE(r->gameObject()->activeSelf());
    EXPECT_FALSE(Player().isDie);
}

TEST_F(RunnersTest, TheUnloadPoolsEveryRunnerOnceAlsoWithTheControllerGone) {
    Play();
    // 0.7 + 7.5 = 8.2 s: the spawns at 1 s and 7 s have come, the one at 13 s has not.
    h.StepSeconds(7.5);
    ASSERT_EQ(Spawner()._allyParkourRunners.size(), 2u);
    // A copy, so the loop below does not depend on what the spawner does to its own list as it
    // goes off.
    std::vector<engine::Ref<AllyParkourRunner>> runners = Spawner()._allyParkourRunners;
    // Spawner() goes through the controller, so the reference must be taken before the controller
    // is destroyed.
    SkarrowEnemyManager& spawner = Spawner();
    engine::Object::DestroyImmediate(Controller().gameObject());
    spawner.gameObject()->SetActive(false);
    for (const auto& r : runners)
        EXPECT_FALSE(r->gameObject()->activeSelf());
    // Taken again, each comes back once.
    auto* a = gm->Pool.InstantiateAllyParkourRunner();
    auto* b = gm->Pool.InstantiateAllyParkourRunner();
    // A runner pooled twice could be handed out twice, and a and b would then be the same object.
    EXPECT_NE(a, b);
}

TEST_F(RunnersTest, TheAiRunnerResumesItsWaypointAfterALadderAndStopsPastTheLastStage) {
    Play();
    auto* ai = gm->Pool.InstantiateSkarrowAiEnemy<SkarrowAiEnemy>();
    ASSERT_NE(ai, nullptr);
    ai->transform()->SetPosition(Checkpoint(1).transform()->position());
    ai->Init(1);
    EXPECT_EQ(ai->StateMachine()->CurrentState(), ai->StateMachine()->IdleState());
    h.StepSeconds(0.5);
    ai->waypointIndex = 2;
    // Climbing switches the nav agent off; leaving the ladder has to switch it on again along with
    // the run state.
    ai->StateMachine()->SetState(ai->StateMachine()->ClimState());
    EXPECT_FALSE(ai->agent->enabled());
    engine::GameObject* ladder = engine::GameObject::Create("Ladder");
    ladder->tag = std::string(shell::BuildConstants::Tags::Ladder);
    engine::Collision off;
    // The ladder's contact ends: the walk picks up where it was.
    auto* box = ladder->AddComponent<engine::BoxCollider>();
    off.collider = box;
    ai->OnCollisionExit(off);
    EXPECT_EQ(ai->StateMachine()->CurrentState(), ai->StateMachine()->RunState());
    EXPECT_TRUE(ai->agent->enabled());
    EXPECT_EQ(ai->waypointIndex, 2);

    // The size of the list is one past its last index, so the frames after this run with no stage
    // for the runner to head for.
    ai->Init(static_cast<int>(Stages()._listStage.size()));
    EXPECT_TRUE(ai->PastLastStage());
    h.Step(3);
}

TEST_F(RunnersTest, TheEditorAgentsGoalStopsAtTheLastCheckpoint) {
    Play();
    auto* agent = engine::GameObject::Create("MapEditorAgent")->AddComponent<MapEditorAgent>();
    agent->allyParkourRunner = RunnerAt(0, 0);
    // Checkpoint 10 is the last: from 9 the goal becomes 10, and Advance leaves it there.
    agent->RunAgentEditor(9);
    EXPECT_EQ(agent->indexCur, 10);
    agent->Advance();
    EXPECT_EQ(agent->indexCur, 10);
}

} // namespace
