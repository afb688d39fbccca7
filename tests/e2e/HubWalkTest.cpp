// Steering the shared player in the hub, played by the binary from tests/e2e/scripts/hub_walk.play.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Plays one walking script in the hub and measures the player's path from the dumps. The run
// happens once for the whole suite, and both tests only read its files, so they do not depend on
// each other's order. At reduces a dump to the ground position and the rig's yaw; Distance and
// Heading then compare two samples.
struct Sample {
    double x, z, yaw;
};

class HubWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The directory must exist before the run and outlive the last test, since At reads from
        // it.
        dir = new engine::testing::TempDir;
        run = new e2e::GameRun(e2e::PlayScript(dir->path(), "hub_walk.play"));
    }
    static void TearDownTestSuite() {
        delete run;
        delete dir;
    }
    static Sample At(const char* name) {
        const nlohmann::json game = e2e::ReadJson(dir->path() + "/" + name + ".json")["game"];
        const nlohmann::json& p = game["player"]["position"];
        return {p[0].get<double>(), p[2].get<double>(), game["rig"]["yaw"].get<double>()};
    }
    static double Distance(const Sample& a, const Sample& b) { return std::hypot(b.x - a.x, b.z - a.z); }
    // The walk's heading in degrees from +z toward +x, as the rig's yaw reads.
    static double Heading(const Sample& a, const Sample& b) {
        // The x difference goes first, unlike the usual atan2(y, x), so that zero lies along +z: a
        // step of (0, 5) in x and z gives 0 degrees and (5, 0) gives 90.
        return std::atan2(b.x - a.x, b.z - a.z) * 180.0 / 3.14159265358979;
    }

    static inline engine::testing::TempDir* dir = nullptr;
    static inline e2e::GameRun* run = nullptr;
};

} // namespace

TEST_F(HubWalk, TheStickWalksAlongTheRigAndADragTurnsBoth) {
    ASSERT_EQ(run->exitCode, 0) << run->err;
    const Sample start = At("walk_start"), forward = At("walk_forward");
    // Full stick for 1 s at the hub's speed 5, along the rig's forward (yaw 0: +z).
    EXPECT_NEAR(Distance(start, forward), 5, 0.3);
    EXPECT_NEAR(Heading(start, forward), start.yaw, 5);

    const Sample turned = At("walk_turned"), walked = At("walk_turned_forward");
    EXPECT_GT(turned.yaw, start.yaw + 10) << "a 100 px drag to the right turns the rig";
    EXPECT_NEAR(Distance(forward, turned), 0, 0.05) << "dragging the camera moves nobody";
    EXPECT_NEAR(Distance(turned, walked), 5, 0.3);
    EXPECT_NEAR(Heading(turned, walked), turned.yaw, 5);
}

TEST_F(HubWalk, ADeadZoneTouchStaysAndTheWKeyWalksLikeTheStick) {
    ASSERT_EQ(run->exitCode, 0) << run->err;
    const Sample before = At("walk_turned_forward"), still = At("walk_dead_zone"), key = At("walk_key");
    EXPECT_LT(Distance(before, still), 0.05);
    EXPECT_NEAR(Distance(still, key), 5, 0.3);
    EXPECT_NEAR(Heading(still, key), still.yaw, 5);
}
