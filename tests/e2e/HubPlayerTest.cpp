// The shared player in the hub, played by the binary from tests/e2e/scripts/hub_player.play.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(HubPlayer, TheSpaceKeyJumpsOnceToTheHubsJumpHeight) {
    engine::testing::TempDir dir;
    const e2e::GameRun run = e2e::PlayScript(dir.path(), "hub_player.play");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const nlohmann::json start = e2e::ReadJson(dir.path() + "/jump_start.json")["game"]["player"];
    ASSERT_TRUE(start.is_object());
    EXPECT_TRUE(start["grounded"].get<bool>());
    EXPECT_EQ(start["speed"], 5);
    const double floor = start["position"][1].get<double>();

    double peak = floor;
    for (const char* at : {"0.4", "0.45", "0.5", "0.55", "0.6"}) {
        const nlohmann::json p = e2e::ReadJson(dir.path() + "/jump_" + at + ".json")["game"]["player"];
        peak = std::max(peak, p["position"][1].get<double>());
    }
    // jumpForce 1.2 is the peak; a second jump 0.2 s in would have gone higher.
    EXPECT_NEAR(peak - floor, 1.2, 0.1);

    const nlohmann::json end = e2e::ReadJson(dir.path() + "/dump.json")["game"]["player"];
    EXPECT_TRUE(end["grounded"].get<bool>());
    EXPECT_NEAR(end["position"][1].get<double>(), floor, 0.02);
    EXPECT_FALSE(end["isDie"].get<bool>());
    EXPECT_EQ(end["speed"], 5);
}

} // namespace
