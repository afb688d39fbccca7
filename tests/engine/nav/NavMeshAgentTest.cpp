/*
 * Runs agents over the baked fixture scene and checks how they follow, keep, lose and resume
 * paths. SetUp loads the scene, so a test can place agents at once. Setting a destination plans
 * the path immediately, and movement then happens as the harness steps frames. An agent has
 * arrived when hasPath turns false, which is what most waits poll for. Distances to targets are
 * mostly horizontal, leaving out the small height error of the mesh.
 */
#include "NavFixture.h"

namespace navtest {

TEST_F(NavTest, AgentWalksToItsTargetAndDropsThePathOnArrival) {
    NavMeshAgent* agent = Agent({-5, 0, -5});
    ASSERT_TRUE(agent->isOnNavMesh());
    const Vector3 target{5, 0, 6}; // behind the wall
    ASSERT_TRUE(agent->SetDestination(target));
    EXPECT_TRUE(agent->hasPath());
    // Planning is finished when SetDestination returns, so path and status can be read without a
    // step.
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);

    // An independent query between the same two points serves as the yardstick. It has to run
    // before any step, while the agent still stands at the start of its path.
    NavMeshPath expected;
    ASSERT_TRUE(NavMesh::CalculatePath(agent->transform()->position(), target, NavMesh::AllAreas, expected));
    EXPECT_NEAR(agent->remainingDistance(), expected.Length(), 1e-3f);
    EXPECT_NEAR(agent->path().Length(), expected.Length(), 1e-3f);

    float lastRemaining = agent->remainingDistance();
    bool shrinking = true;
    Vector3 last = agent->transform()->position(), heading(0);
    // Runs once per frame until the path is dropped, at most 20 s or 1200 frames. The remaining
    // distance may rise by no more than 1 mm between frames.
    ASSERT_TRUE(StepUntil([&] {
        const float r = agent->remainingDistance();
        shrinking &= r <= lastRemaining + 1e-3f;
        lastRemaining = r;
        const Vector3 now = agent->transform()->position();
        // Frames with almost no movement are skipped. They would normalize a near-zero vector and
        // spoil the heading compared at the end.
        if (Distance(now, last) > 1e-3f) heading = Normalized(now - last);
        last = now;
        return !agent->hasPath();
    }));
    EXPECT_TRUE(shrinking);
    Transform* t = agent->transform();
    EXPECT_LT(HorizontalDistance(t->position(), target), 0.05f);
    EXPECT_NEAR(agent->remainingDistance(), 0.f, 1e-6f);
    EXPECT_EQ(agent->velocity(), Vector3(0));
    // It turned to face the way it walked.
    EXPECT_GT(glm::dot(agent->transform()->forward(), heading), 0.95f);
}

TEST_F(NavTest, StoppingDistanceEndsThePathShortOfTheTarget) {
    NavMeshAgent* agent = Agent({-8, 0, -8});
    // Set before the destination, so it applies from the first frame. The agent covers about 6 of
    // the 8 m and then drops its path.
    agent->stoppingDistance = 2.f;
    agent->SetDestination({-8, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return !agent->hasPath(); }));
    const float left = HorizontalDistance(agent->transform()->position(), {-8, 0, 0});
    EXPECT_NEAR(left, 2.f, 0.1f);
}

TEST_F(NavTest, UnreachableDestinationsAreNotComplete) {
    NavMeshAgent* agent = Agent({0, 0, -5});
    // A target that cannot be reached still returns true. The agent gets a partial path and walks
    // it to its end on floor A, whose edge is at x 10.
    EXPECT_TRUE(agent->SetDestination(kIslandC));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_TRUE(agent->hasPath());
    ASSERT_TRUE(StepUntil([&] { return !agent->hasPath(); }));
    EXPECT_LT(agent->transform()->position().x, 10.f);

    // 60 m above the floor there is no mesh near the target, so the call fails outright and leaves
    // no path.
    EXPECT_FALSE(agent->SetDestination({0, 60, 0}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavTest, WarpMovesTheAgentAndClearsItsPath) {
    NavMeshAgent* agent = Agent({-5, 0, -5});
    agent->SetDestination({5, 0, 6});
    h.Step(10);
    // The point is 0.3 m above the platform, and the agent is put down on the mesh below it at
    // about 1.5.
    ASSERT_TRUE(agent->Warp(kPlatformTop + Vector3(0, 0.3f, 0)));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(agent->transform()->position().y, 1.5f, 0.15f);
    EXPECT_NEAR(agent->transform()->position().x, 7.f, 1e-3f);
    const Vector3 at = agent->transform()->position();
    // Were the old destination still in force, the agent would set off again during these frames.
    h.Step(30);
    EXPECT_EQ(agent->transform()->position(), at);
    EXPECT_FALSE(agent->Warp({50, 0, 50})); // nowhere near a mesh: stays
    EXPECT_EQ(agent->transform()->position(), at);
}

TEST_F(NavTest, StoppedAgentsKeepTheirPathAndResume) {
    NavMeshAgent* agent = Agent({-8, 0, -8});
    agent->SetDestination({-8, 0, 8});
    h.Step(30);
    agent->SetIsStopped(true);
    EXPECT_TRUE(agent->isStopped());
    h.Step(60); // time to brake
    const Vector3 halted = agent->transform()->position();
    // Measured only after the braking second, so any further drift would show here.
    h.Step(30);
    EXPECT_LT(Distance(agent->transform()->position(), halted), 1e-4f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 5.f);
    // Clearing the flag is enough to go on: the path was kept, and no new SetDestination is
    // needed.
    agent->SetIsStopped(false);
    ASSERT_TRUE(StepUntil([&] { return !agent->hasPath(); }));
    EXPECT_LT(HorizontalDistance(agent->transform()->position(), {-8, 0, 8}), 0.05f);
}

TEST_F(NavTest, AgentsCrossLinksByThemselvesOrWaitToBeCompleted) {
    NavMeshAgent* runner = Agent({5, 0, -1}, "Runner");
    runner->SetDestination(kIslandB);
    EXPECT_EQ(runner->pathStatus(), NavMeshPathStatus::PathComplete);
    // Latched during the walk, because the agent has left the link again by the time its path
    // ends.
    bool sawLink = false;
    ASSERT_TRUE(StepUntil([&] {
        sawLink |= runner->isOnOffMeshLink();
        return !runner->hasPath();
    }));
    EXPECT_TRUE(sawLink);
    EXPECT_LT(HorizontalDistance(runner->transform()->position(), kIslandB), 0.05f);

    NavMeshAgent* jumper = Agent({5, 0, 1}, "Jumper");
    // Has to be off before the agent reaches the link, or it would cross by itself as the runner
    // did.
    jumper->autoTraverseOffMeshLink = false;
    // The runner still stands at the centre of island B, so this target lies about 1.4 m to the
    // side of it.
    jumper->SetDestination(kIslandB + Vector3(1, 0, 1));
    ASSERT_TRUE(StepUntil([&] { return jumper->isOnOffMeshLink(); }));
    // Copied now because the agent's data turns invalid once the link is completed, and the end
    // position is needed after that.
    const OffMeshLinkData data = jumper->currentOffMeshLinkData();
    EXPECT_TRUE(data.valid);
    EXPECT_EQ(data.offMeshLink.get(), FindObjectOfType<OffMeshLink>());
    EXPECT_LT(HorizontalDistance(data.startPos, {9.3f, 0, 0}), 0.6f);
    EXPECT_LT(HorizontalDistance(data.endPos, {13.7f, 0, 0}), 0.6f);
    const Vector3 waiting = jumper->transform()->position();
    // A whole second at the link without moving: the agent waits for CompleteOffMeshLink and does
    // not time out in that span.
    h.Step(60);
    EXPECT_TRUE(jumper->isOnOffMeshLink());
    EXPECT_EQ(jumper->transform()->position(), waiting);
    EXPECT_EQ(jumper->velocity(), Vector3(0));

    // Puts the agent at the far end at once, without a step. The path survives, so it walks on to
    // its target.
    jumper->CompleteOffMeshLink();
    EXPECT_FALSE(jumper->isOnOffMeshLink());
    EXPECT_FALSE(jumper->currentOffMeshLinkData().valid);
    EXPECT_LT(Distance(jumper->transform()->position(), data.endPos), 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return !jumper->hasPath(); }));
    EXPECT_LT(HorizontalDistance(jumper->transform()->position(), kIslandB + Vector3(1, 0, 1)), 0.05f);
}

TEST_F(NavTest, ReenabledAgentsSnapOntoTheMesh) {
    NavMeshAgent* agent = Agent({-5, 0.6f, -5});
    EXPECT_NEAR(agent->transform()->position().y, 0.f, 0.15f); // seated at once
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    // The floor ends at x -10 and the mesh about 0.5 m inside it, so x -9.9 is over the floor but
    // off the mesh.
    agent->transform()->SetPosition({-9.9f, 1.2f, 3}); // in the eroded rim, above the floor
    h.Step(5);
    EXPECT_EQ(agent->transform()->position(), Vector3(-9.9f, 1.2f, 3)); // a disabled agent leaves it be
    // Enabling places the agent during the call itself: it moves to the mesh edge near x -9.5 and
    // down to the floor.
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->isOnNavMesh());
    const Vector3 p = agent->transform()->position();
    EXPECT_NEAR(p.x, -9.5f, 0.2f);
    EXPECT_NEAR(p.y, 0.f, 0.15f);
    EXPECT_NEAR(p.z, 3.f, 0.1f);

    // No mesh lies near (40, 40). The component is still created, but it stays unplaced and a
    // warning is logged.
    NavMeshAgent* lost = Agent({40, 0, 40}, "Lost");
    EXPECT_TRUE(
        h.Logged("Failed to create agent because it is not close enough to the NavMesh", LogLevel::Warning));
    EXPECT_FALSE(lost->isOnNavMesh());
}

TEST_F(NavTest, MovingTheObjectMovesTheAgentAndKeepsItsTarget) {
    NavMeshAgent* agent = Agent({-8, 0, -8});
    agent->SetDestination({-8, 0, 8});
    h.Step(5);
    agent->transform()->SetPosition({8, 0, -8});
    // The agent picks up the outside move in the next frame and plans again from there. The old
    // path could not serve, as the straight line to the target now runs into the wall.
    h.Step(1);
    EXPECT_TRUE(agent->hasPath());
    // This spot lies within the platform's footprint (x 5 to 9, z -9 to -5), and the check leaves
    // height out. The 0.2 m allows for one frame of walking.
    EXPECT_LT(HorizontalDistance(agent->nextPosition(), {8, 0, -8}), 0.2f);
    ASSERT_TRUE(StepUntil([&] { return !agent->hasPath(); }));
    EXPECT_LT(HorizontalDistance(agent->transform()->position(), {-8, 0, 8}), 0.05f);
}

TEST_F(NavTest, CallsOnAnUnplacedAgentLogAndDoNothing) {
    NavMeshAgent* agent = Agent({-5, 0, -5});
    agent->SetEnabled(false);
    const Vector3 at = agent->transform()->position();
    // Drops earlier messages, so the matches below can only come from the calls made here.
    h.ClearLogs();
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    EXPECT_TRUE(h.Logged(
        "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.",
        LogLevel::Error));
    agent->ResetPath();
    EXPECT_TRUE(h.Logged("\"ResetPath\" can only be called", LogLevel::Error));
    agent->SetIsStopped(true);
    EXPECT_TRUE(h.Logged("\"isStopped\" can only be called", LogLevel::Error));
    // Infinity rather than 0, so an unplaced agent cannot be mistaken for one that has arrived.
    EXPECT_EQ(agent->remainingDistance(), Mathf::Infinity);
    EXPECT_TRUE(h.Logged("\"GetRemainingDistance\" can only be called", LogLevel::Error));
    NavMeshPath p;
    EXPECT_FALSE(agent->CalculatePath({0, 0, 0}, p));
    EXPECT_FALSE(agent->Warp({0, 0, 0}));
    agent->CompleteOffMeshLink();
    // The velocity must be discarded too: it still reads zero below, and the position does not
    // change over three frames.
    agent->SetVelocity({1, 0, 0});
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3(0));
    h.Step(3);
    EXPECT_EQ(agent->transform()->position(), at);
}

// The two start 7 m apart on one line and swap places, so they must meet head on.
TEST_F(NavTest, AvoidingAgentsDoNotPassThroughEachOther) {
    NavMeshAgent* a = Agent({-8, 0, -6}, "A");
    NavMeshAgent* b = Agent({-8, 0, 1}, "B");
    a->SetDestination({-8, 0, 1});
    b->SetDestination({-8, 0, -6});
    float closest = 100;
    ASSERT_TRUE(StepUntil([&] {
        closest =
            std::min(closest, HorizontalDistance(a->transform()->position(), b->transform()->position()));
        return !a->hasPath() && !b->hasPath();
    }));
    // The smallest gap of the whole walk, taken frame by frame, may undercut the sum of the radii
    // by 0.1 m at most.
    EXPECT_GE(closest, a->radius + b->radius - 0.1f);
    EXPECT_LT(HorizontalDistance(a->transform()->position(), {-8, 0, 1}), 0.5f);

    // With avoidance off they walk straight through.
    a->obstacleAvoidanceType = b->obstacleAvoidanceType = ObstacleAvoidanceType::NoObstacleAvoidance;
    // The agents have changed ends by now, so the swapped targets send them through each other
    // once more.
    a->SetDestination({-8, 0, -6});
    b->SetDestination({-8, 0, 1});
    // Measured afresh, so the second result does not depend on the first walk.
    closest = 100;
    ASSERT_TRUE(StepUntil([&] {
        closest =
            std::min(closest, HorizontalDistance(a->transform()->position(), b->transform()->position()));
        return !a->hasPath() && !b->hasPath();
    }));
    EXPECT_LT(closest, 0.3f);
}

} // namespace navtest

namespace navtest {

TEST_F(NavTest, ACrowdConvergingOnOnePointKeepsApart) {
    std::vector<NavMeshAgent*> crowd;
    for (int i = 0; i < 12; ++i) {
        // Twelve agents stand 30 degrees apart on a 4 m circle round the target, which puts
        // neighbours about 2.1 m from each other at the start.
        const float a = static_cast<float>(i) * Mathf::PI * 2.f / 12.f;
        crowd.push_back(Agent({-4 + 4 * std::cos(a), 0, -5 + 4 * std::sin(a)}));
        crowd.back()->SetDestination({-4, 0, -5});
    }
    // A fixed time instead of waiting for the paths to end, since twelve agents cannot all stand
    // on one point.
    h.StepSeconds(8);
    float closest = 100, total = 0;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const Vector3 p = crowd[i]->transform()->position();
        total += HorizontalDistance(p, {-4, 0, -5});
        // Starting at i + 1 compares each pair once, 66 in all, and never an agent with itself.
        for (std::size_t j = i + 1; j < crowd.size(); ++j)
            closest = std::min(closest, HorizontalDistance(p, crowd[j]->transform()->position()));
    }
    EXPECT_GE(closest, 0.85f);                                // two radii, less a little give
    EXPECT_LT(total / static_cast<float>(crowd.size()), 2.f); // gathered round the point from 4 m out
}

} // namespace navtest

namespace navtest {

TEST_F(NavTest, AnAgentReplacedOnItsObjectHandsOverCleanly) {
    NavMeshAgent* old = Agent({-8, 0, -8});
    // The old agent heads for the opposite corner from its replacement, so if it still steered the
    // object, the final position would give it away.
    old->SetDestination({8, 0, -8});
    h.Step(10);
    GameObject* go = old->gameObject();
    Object::Destroy(old);
    // Added with no step after Destroy, so the handover happens within one frame. GetComponent
    // must already return the new agent.
    auto* fresh = go->AddComponent<NavMeshAgent>();
    fresh->speed = 5;
    fresh->radius = 0.1f;
    ASSERT_TRUE(fresh->SetDestination({-8, 0, 8}));
    EXPECT_EQ(go->GetComponent<NavMeshAgent>(), fresh);
    ASSERT_TRUE(StepUntil([&] { return !fresh->hasPath(); }));
    EXPECT_LT(HorizontalDistance(go->transform()->position(), {-8, 0, 8}), 0.05f);
}

} // namespace navtest

namespace navtest {

TEST_F(NavTest, WithoutUpdatePositionAndRotationTheTransformIsLeftToTheGame) {
    NavMeshAgent* agent = Agent({-8, 0, -8});
    // With both flags off the agent still walks internally, and the result is read from
    // nextPosition and velocity. The transform must stay exactly as it was.
    agent->updatePosition = false;
    agent->updateRotation = false;
    const Vector3 at = agent->transform()->position();
    const Quaternion facing = agent->transform()->rotation();
    agent->SetDestination({8, 0, -8});
    h.Step(60);
    EXPECT_EQ(agent->transform()->position(), at);
    EXPECT_EQ(agent->transform()->rotation(), facing);
    // More than 2 m gained from x -8 within one second.
    EXPECT_GT(agent->nextPosition().x, -6.f);
    EXPECT_GT(agent->velocity().x, 1.f);
}

} // namespace navtest

namespace navtest {

TEST_F(NavTest, ANudgedAgentSlidesAlongTheMeshWithoutLosingItsPath) {
    NavMeshAgent* agent = Agent({-8, 0, -8});
    agent->SetDestination({-8, 0, 8});
    h.Step(5);
    const Vector3 p = agent->transform()->position();
    agent->transform()->SetPosition(p + Vector3(0.2f, 0.05f, 0)); // what a settling body does
    h.Step(1);
    EXPECT_TRUE(agent->hasPath());
    // The path runs along z, so a change in x comes from the nudge alone. The agent takes the
    // shift over instead of pulling back to its old line.
    EXPECT_NEAR(agent->nextPosition().x, p.x + 0.2f, 0.02f);
    // A nudge into the wall's side stays on the mesh.
    agent->Warp({-6, 0, 1.2f});
    // The wall's face is at z 1.8 and the mesh stops about 0.5 m before it, near 1.3. The agent
    // may not follow the object to 1.6.
    agent->transform()->SetPosition({-6, 0, 1.6f});
    h.Step(1);
    EXPECT_LT(agent->nextPosition().z, 1.35f);
}

} // namespace navtest
