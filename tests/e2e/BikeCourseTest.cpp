// The bike course played from the hub by the binary: tests/e2e/scripts/bike_*.play.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Gives each test its own temporary directory, as GoogleTest builds a new fixture object per test.
// Play runs the binary there with a script, and At reads back a dump the run left under the given
// name.
class BikeCourse : public ::testing::Test {
protected:
    engine::testing::TempDir dir;

    // Extra arguments go on to the run, for example a preference to start with.
    e2e::GameRun Play(const std::string& name, const std::vector<std::string>& more = {}) {
        return e2e::PlayScript(dir.path(), name, more);
    }
    nlohmann::json At(const std::string& name) const {
        return e2e::ReadJson(dir.path() + "/" + name + ".json");
    }

    static int Count(const nlohmann::json& d, const std::string& event) { return e2e::CountEvents(d, event); }
    static nlohmann::json Last(const nlohmann::json& d, const std::string& event) {
        return e2e::LastParams(d, event);
    }
    // Counts log entries whose JSON text contains the line. The search covers the serialised
    // entry, so characters that JSON escapes, such as quotes, would have to be given in their
    // escaped form.
    static int Logged(const nlohmann::json& d, const std::string& line) {
        int n = 0;
        for (const auto& l : d["log"])
            n += l.dump().find(line) != std::string::npos;
        return n;
    }
    // The ad break's requests, and how many of them its rules let through (each pays the break's 10).
    static std::pair<int, int> Breaks(const nlohmann::json& d) {
        int asked = 0, passed = 0;
        // A request without a placement reads as an empty string and is not counted. The comma
        // joins both updates under the one condition, so `passed` never exceeds `asked`.
        for (const auto& r : d["adRequests"])
            if (r.value("placement", "") == "AdsBreakBikeMaster") ++asked, passed += r["passed"].get<bool>();
        return {asked, passed};
    }
    // Counts requests for a placement whether or not they were let through.
    static int Placed(const nlohmann::json& d, const std::string& placement) {
        int n = 0;
        for (const auto& r : d["adRequests"])
            n += r.value("placement", "") == placement;
        return n;
    }
};

TEST_F(BikeCourse, TheFirstCheckpointPaysAFallBringsTheBikeBackThereAndTheSkipIsSavedOnLeaving) {
    const e2e::GameRun run = Play("bike_ride.play");
    // Stops the test here on a failed run, with the run's error output, before dumps are read that
    // may not exist.
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const nlohmann::json start = At("bike_start");
    EXPECT_EQ(start["gameType"], "BikeMaster");
    EXPECT_TRUE(e2e::ShownText(start, " 0/50(0%)")) << start["texts"].dump();
    ASSERT_FALSE(start["game"]["mode"]["bike"].is_null()) << start["game"].dump();
    EXPECT_TRUE(start["game"]["mode"]["bike"]["grounded"].get<bool>());

    const nlohmann::json cp = At("bike_checkpoint");
    EXPECT_EQ(cp["prefs"]["c_p"]["value"], 1);
    // The test leaves open whether the ad break is let through and takes the count from the dump.
    const auto [breaks, paid] = Breaks(cp);
    EXPECT_EQ(breaks, 1) << cp["adRequests"].dump();
    // The checkpoint's 50 plus 10 if the break passed, so 50 and 60 are both right, each only with
    // its own ad result.
    EXPECT_EQ(cp["gold"], 50 + 10 * paid);
    EXPECT_EQ(cp["cups"], 5);
    EXPECT_EQ(Count(cp, "check_point_complete"), 1);
    EXPECT_EQ(Last(cp, "check_point_complete"), e2e::Params({{"check_point", "BikeMaster"}}));
    EXPECT_EQ(Placed(cp, "check_point_completed"), 1);
    EXPECT_TRUE(e2e::ShownText(cp, " 1/50(2%)")) << cp["texts"].dump();

    const nlohmann::json back = At("bike_back");
    EXPECT_EQ(Logged(back, "Player destroyed, spawning new player..."), 1) << back["log"].dump();
    EXPECT_EQ(Last(back, "die"), e2e::Params({{"1", "BikeMaster"}}));
    EXPECT_EQ(Count(back, "die"), 1);
    EXPECT_EQ(Logged(back, "Replay event raised with checkpoint ID: 1"), 1) << back["log"].dump();
    ASSERT_FALSE(back["game"]["mode"]["bike"].is_null());
    // Checkpoint 1 lies at z -385, 15 past the -400 of the start. The tolerance of 1 allows for a
    // little movement after the respawn.
    EXPECT_NEAR(back["game"]["mode"]["bike"]["position"][2].get<double>(), -400 + 15, 1.0)
        << "on checkpoint 1's spot";

    // The skip moves the bike and the bar but neither pays nor saves; leaving saves it.
    const nlohmann::json skip = At("bike_skip");
    // The stored checkpoint is still 1 while the running mode, on the next line, already stands at
    // 2; the two differ until the course is left.
    EXPECT_EQ(skip["prefs"]["c_p"]["value"], 1);
    EXPECT_EQ(skip["game"]["mode"]["checkPoint"], 2);
    // Compared with the earlier dump and not a fixed sum, because that amount depends on the ad
    // break.
    EXPECT_EQ(skip["gold"], cp["gold"]);
    EXPECT_TRUE(e2e::ShownText(skip, " 2/50(4%)")) << skip["texts"].dump();
    // Twice the spacing of 15 puts checkpoint 2 at z -370.
    EXPECT_NEAR(skip["game"]["mode"]["bike"]["position"][2].get<double>(), -400 + 30, 0.5)
        << "on checkpoint 2";

    const nlohmann::json end = e2e::ReadJson(dir.path() + "/dump.json");
    std::vector<std::string> scenes;
    for (const auto& sc : end["scenes"])
        scenes.push_back(sc["name"].get<std::string>());
    // Comparing the whole list also rules out a course scene left loaded beside the hub.
    EXPECT_EQ(scenes, std::vector<std::string>{"home"}) << end["scenes"].dump();
    EXPECT_EQ(end["gameType"], "None");
    // It was 1 in the skip's dump, so leaving is what stored the 2.
    EXPECT_EQ(end["prefs"]["c_p"]["value"], 2);
    EXPECT_EQ(Count(end, "play_level"), 0);
}

TEST_F(BikeCourse, TheFinishPaysAThousandAndStartsTheCourseOver) {
    // Starting with 49 of 50 checkpoints stored leaves only the finish to ride, which is why the
    // bar opens at 98%.
    const e2e::GameRun run = Play("bike_finish.play", {"--pref", "c_p=int:49"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(e2e::ShownText(At("bike_last"), " 49/50(98%)"));

    const nlohmann::json end = e2e::ReadJson(dir.path() + "/dump.json");
    const auto [breaks, paid] = Breaks(end);
    EXPECT_EQ(breaks, 1);
    // The finish replaces the ordinary checkpoint pay: 1000 or 1010 passes depending on the ad
    // break, while an extra 50 would fail.
    EXPECT_EQ(end["gold"], 1000 + 10 * paid);
    EXPECT_EQ(end["cups"], 5);
    // The stored progress is back at 0, so the next visit would begin at the start and not at the
    // finish.
    EXPECT_EQ(end["prefs"]["c_p"]["value"], 0);
    EXPECT_TRUE(e2e::ShownText(end, " 0/50(0%)")) << end["texts"].dump();
    // Carried back to checkpoint 0, where the last of the stick moves it a few metres, short of checkpoint 1.
    const double z = end["game"]["mode"]["bike"]["position"][2].get<double>();
    // The range runs from just behind the start at -400 up to checkpoint 1 at -385, since the
    // exact resting place depends on the remaining stick input.
    EXPECT_GT(z, -401);
    EXPECT_LT(z, -400 + 15);
    EXPECT_EQ(Count(end, "play_level"), 0);
}

} // namespace
