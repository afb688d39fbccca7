/*
 * Checks the Skarrow course as content: whether its layout suits the configured jump, whether the
 * opened scene holds the expected objects, and whether the nav mesh joins distant checkpoints. The
 * first test compares the player's config row with the layout table and does not open the course.
 * The other two call Play() first, because they read live scene objects.
 */
#include "SkarrowFixture.h"

#include "modes/skarrow/content/SkarrowCourse.h"
#include "modes/skarrow/props/PlatfromKill.h"
#include "modes/skarrow/props/SK_PlatfromMove.h"

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshPath.h"

#include <cmath>

using namespace skarrow;

namespace {

class ContentTest : public skarrowtest::SkarrowWorld {};

TEST_F(ContentTest, EveryRiseAndGapIsWithinTheConfiguredJump) {
    const shell::skarrow::PlayerConfig row =
        gm->GameConfig.playerConfigCollection.GetPlayerConfig(shell::GameType::Skarrow);
    // The jump's take-off speed gives a rise of jumpForce; its flight time carries it speed * t.
    const float g = std::abs(row.gravity);
    // From v * v = 2 * g * h, with the flight lasting 2 * v / g back to the same height. For
    // instance, a jumpForce of 2 under a gravity of 20 would give up = 8.94 and about 0.89 s in
    // the air.
    const float up = std::sqrt(2 * row.jumpForce * g);
    const float carry = row.speed * 2 * up / g;
    const auto& pieces = layout::Course().pieces;
    // Starts at 1 because each piece is compared with the one before it, so the table must be in
    // running order. Rises and gaps may use 60 percent of the jump, and 1e-4 absorbs float
    // rounding. Drops and overlaps come out negative and pass.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        EXPECT_LE(pieces[i].top - pieces[i - 1].top, 0.6f * row.jumpForce + 1e-4f) << i;
        EXPECT_LE(pieces[i].z0 - pieces[i - 1].z1, 0.6f * carry + 1e-4f) << i;
    }
}

TEST_F(ContentTest, TheSceneHoldsElevenCheckpointsTenStagesAndItsPlatforms) {
    Play();
    ASSERT_EQ(Stages().checkpoints.size(), 11u);
    ASSERT_EQ(Stages()._listStage.size(), 10u);
    for (const auto& s : Stages()._listStage) {
        EXPECT_GE(s->waypoints.size(), 3u);
        EXPECT_LE(s->waypoints.size(), 5u);
    }
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(Checkpoint(i).GoldReward, 50);
        EXPECT_EQ(Checkpoint(i).points.size(), 3u);
        if (i > 0) {
            EXPECT_GT(Checkpoint(i).transform()->position().z, Checkpoint(i - 1).transform()->position().z);
        }
    }
    EXPECT_EQ(engine::FindObjectsOfType<SK_PlatfromMove>(false).size(), 6u);
    int doors = 0;
    for (PlatfromKill* k : engine::FindObjectsOfType<PlatfromKill>(false))
        doors += k->IsDoor;
    EXPECT_EQ(doors, 3);
}

TEST_F(ContentTest, ARunnerFindsACompletePathFromEachEarlyCheckpointToTheOneFiveOn) {
    Play();
    // The pairs run from 0 and 5 up to 5 and 10, the last of the eleven checkpoints. The status is
    // checked as well as the result, since a path can be found that stops short of its goal.
    for (int l = 0; l <= 5; ++l) {
        engine::NavMeshPath path;
        const bool found = engine::NavMesh::CalculatePath(
            Checkpoint(l).GetPoint(), Checkpoint(l + 5).GetPoint(), engine::NavMesh::AllAreas, path);
        EXPECT_TRUE(found) << l;
        EXPECT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete) << l;
    }
}

} // namespace
