// The prison course played by the binary from the hub, from tests/e2e/scripts/prison_win.play (the gate,
// the restart and the first checkpoint) and prison_lose.play (the pit, the lose popup, the way home).
#include "PrisonPlay.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PrisonCourse = e2e::PrisonPlay;

// The run starts on saved checkpoint 9, so the script only has to finish the course's end before
// it can test the restart and the first checkpoint after it. The expectations read dumps by name
// in the order the run made them, and several compare one dump with an earlier one, so the names
// and their order must stay in step with the script.
TEST_F(PrisonCourse, FromTheHubThroughTheGateAndOnToTheFirstCheckPoint) {
    engine::testing::TempDir dir;
    e2e::GameRun run;
    const nlohmann::json end = Play(dir, "prison_win.play", 9, run);
    // A failed run may not have reached its later dumps, so the assertion stops here and prints
    // the script's own state from the final dump.
    ASSERT_EQ(run.exitCode, 0) << run.err << end["script"].dump();

    const nlohmann::json start = At(dir, "prison_start");
    EXPECT_EQ(start["gameType"], "WuzzleRezuv");
    EXPECT_TRUE(SceneLoaded(start, "RezuvPrison"));
    EXPECT_NEAR(Z(start), 150, 0.1) << "on checkpoint 9";
    EXPECT_EQ(Events(start, "game_select").size(), 1u);

    const nlohmann::json won = At(dir, "prison_won");
    EXPECT_EQ(won["gold"], start["gold"]) << "the win pays nothing";
    EXPECT_EQ(AdRequests(won, "Interstitial", "win"), 1);

    const nlohmann::json again = At(dir, "prison_again");
    EXPECT_TRUE(SceneLoaded(again, "RezuvPrison"));
    // Each match adds 0 or 1, so a second copy of the scene left behind by the restart would give
    // 2, which SceneLoaded cannot tell from 1.
    int courses = 0;
    for (const auto& s : again["scenes"])
        courses += s["name"] == "RezuvPrison";
    EXPECT_EQ(courses, 1) << "scene 3 loaded once";
    // Pref gives -1 for a key that is absent, so 0 means that the checkpoint is stored as 0, not
    // merely erased.
    EXPECT_EQ(Pref(again, "prison_c_p"), 0);
    EXPECT_EQ(Pref(again, "p_t"), 2);
    EXPECT_NEAR(Z(again), 42, 0.1) << "on checkpoint 0";

    const nlohmann::json reached = At(dir, "prison_checkpoint");
    EXPECT_EQ(Pref(reached, "prison_c_p"), 1);
    // The rewards are measured against the dump taken after the restart, so what the save held
    // before does not matter.
    EXPECT_EQ(reached["gold"].get<int>(), again["gold"].get<int>() + 50);
    EXPECT_EQ(reached["cups"].get<int>(), again["cups"].get<int>() + 5);
    // Comparing the whole list, not just looking for an entry, also fails on a repeated event.
    EXPECT_EQ(Events(reached, "check_point_complete"),
              std::vector<nlohmann::json>{nlohmann::json::parse(R"([["check_point","WuzzleRezuv"]])")});

    const nlohmann::json closed = At(dir, "prison_closed");
    EXPECT_EQ(Events(closed, "finish_level"), std::vector<nlohmann::json>{nlohmann::json::parse(
                                                  R"([["game","WuzzleRezuv"],["level","1"]])")});
    EXPECT_TRUE(Events(closed, "play_level").empty());
    EXPECT_FALSE(closed["game"]["player"]["isCannotMove"].get<bool>());
}

// With checkpoint 1 saved beforehand, the death must cost no progress: the replay stands at Z 54
// and the preference is still 1.
TEST_F(PrisonCourse, IntoThePitThroughTheLosePopupAndHome) {
    engine::testing::TempDir dir;
    e2e::GameRun run;
    const nlohmann::json end = Play(dir, "prison_lose.play", 1, run);
    ASSERT_EQ(run.exitCode, 0) << run.err << end["script"].dump();

    const nlohmann::json dead = At(dir, "prison_dead");
    EXPECT_TRUE(dead["game"]["player"]["isDie"].get<bool>());
    // Index 1 is the height. The replay stands near 0, so a value below -1 tells a fall into the
    // pit from a death on the floor.
    EXPECT_LT(dead["game"]["player"]["position"][1].get<double>(), -1) << "in the pit";

    const nlohmann::json replay = At(dir, "prison_replay");
    EXPECT_NEAR(Z(replay), 54, 0.1) << "back on checkpoint 1";
    EXPECT_NEAR(replay["game"]["player"]["position"][1].get<double>(), 0, 0.1);
    EXPECT_FALSE(replay["game"]["player"]["isDie"].get<bool>());
    EXPECT_EQ(AdRequests(replay, "Interstitial", "replay_RezuvPrison"), 1);
    EXPECT_EQ(Pref(replay, "prison_c_p"), 1);

    const nlohmann::json home = At(dir, "prison_home");
    EXPECT_FALSE(SceneLoaded(home, "RezuvPrison"));
    EXPECT_EQ(home["gameType"], "None");
    for (const auto& p : home["visiblePanels"])
        EXPECT_NE(p, "UI/Canvas/buttonController");
}

} // namespace
