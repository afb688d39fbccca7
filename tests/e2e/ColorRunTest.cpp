// The colour run played by the binary from the hub: a track won, a track lost and retried, and falls on
// the track and then in the arena with the prison's checkpoint 18 saved (tests/e2e/scripts/colorrun_*.play).
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The shared arguments with the script's own seed, plus `extra`.
std::vector<std::string> Args(const std::string& dir, const std::string& script, const char* seed,
                              std::vector<std::string> extra = {}) {
    std::vector<std::string> args = e2e::ScriptArgs(dir, script, dir + "/dump.json");
    const auto at = std::find(args.begin(), args.end(), "--seed");
    at[1] = seed;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// The tracked events of that name, each as its parameters' values in order.
std::vector<std::vector<std::string>> Events(const json& dump, const std::string& name) {
    std::vector<std::vector<std::string>> out;
    for (const json& e : dump["analytics"]) {
        if (e["name"] != name) continue;
        std::vector<std::string> values;
        for (const json& p : e["params"])
            values.push_back(p[1].get<std::string>());
        out.push_back(values);
    }
    return out;
}

bool Visible(const json& dump, const std::string& panel) {
    const json& v = dump["visiblePanels"];
    return std::find(v.begin(), v.end(), panel) != v.end();
}

bool Loaded(const json& dump, const std::string& scene) {
    for (const json& s : dump["scenes"])
        if (s["name"] == scene) return true;
    return false;
}

// A stored int; 0 (the profiles' default) when the key was never written.
int Pref(const json& dump, const char* key) {
    const json& p = dump["prefs"];
    return p.contains(key) ? p[key]["value"].get<int>() : 0;
}

TEST(ColorRun, ATrackRunToTheFinishPaysAHundredRaisesTheLevelAndTheNextRouletteIsAnArena) {
    engine::testing::TempDir dir;
    const std::string script =
        e2e::CopyScriptDumpingInto("tests/e2e/scripts/colorrun_track_win.play", dir.path());
    const e2e::GameRun run = e2e::RunGame(Args(dir.path(), script, "11"));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const json panel = e2e::ReadJson(dir.path() + "/track_win_panel.json");
    EXPECT_TRUE(Visible(panel, "UI/Canvas/WinPanel"));
    EXPECT_FALSE(Visible(panel, "UI/Canvas/LosePanel"));
    EXPECT_EQ(Pref(panel, "crLevel"), 1);

    const json end = e2e::ReadJson(dir.path() + "/dump.json");
    EXPECT_EQ(end["gold"], 100);
    EXPECT_EQ(end["cups"], 15);
    EXPECT_EQ(Pref(end, "crLevel"), 1);
    EXPECT_EQ(Events(end, "play_level"), (std::vector<std::vector<std::string>>{{"ColorRun", "0"}}));
    // The level is read after the win raised it.
    EXPECT_EQ(Events(end, "finish_level"), (std::vector<std::vector<std::string>>{{"1", "ColorRun"}}));
    EXPECT_TRUE(Loaded(end, "Color_Drop"));
    EXPECT_FALSE(Loaded(end, "Color_Run"));
}

TEST(ColorRun, ATrackLeftAloneRunsOutOfTurnsAndTheRetryPlaysItAgain) {
    engine::testing::TempDir dir;
    const std::string script =
        e2e::CopyScriptDumpingInto("tests/e2e/scripts/colorrun_track_lose.play", dir.path());
    const e2e::GameRun run = e2e::RunGame(Args(dir.path(), script, "11"));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const json panel = e2e::ReadJson(dir.path() + "/track_lose_panel.json");
    EXPECT_TRUE(Visible(panel, "UI/Canvas/LosePanel"));
    EXPECT_FALSE(panel["game"]["player"]["isDie"].get<bool>()); // out of turns, not fallen
    EXPECT_FALSE(Visible(panel, "UI/Canvas/colorBlockRunPanel"));
    EXPECT_EQ(Events(panel, "lose_level"), (std::vector<std::vector<std::string>>{{"0", "ColorRun"}}));
    EXPECT_EQ(Pref(panel, "crLevel"), 0);

    const json end = e2e::ReadJson(dir.path() + "/dump.json");
    EXPECT_FALSE(Visible(end, "UI/Canvas/LosePanel"));
    EXPECT_TRUE(Visible(end, "UI/Canvas/colorBlockRunPanel"));
    EXPECT_EQ(end["texts"]["UI/Canvas/colorBlockRunPanel/turnTxt"], "1/5");
    EXPECT_EQ(Events(end, "play_level").size(), 2u);
    EXPECT_EQ(end["gold"], 0);
    EXPECT_EQ(Pref(end, "crLevel"), 0);
}

TEST(ColorRun, AFallWithThePrisonsCheckpointSavedOpensOnlySharedLosePanelsOnTheTrackThenInTheArena) {
    engine::testing::TempDir dir;
    const std::string script =
        e2e::CopyScriptDumpingInto("tests/e2e/scripts/colorrun_fall_arena.play", dir.path());
    const e2e::GameRun run = e2e::RunGame(Args(dir.path(), script, "5", {"--pref", "prison_c_p=int:18"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const json fallen = e2e::ReadJson(dir.path() + "/fall_fallen.json");
    EXPECT_TRUE(fallen["game"]["player"]["isDie"].get<bool>());
    EXPECT_FALSE(Visible(fallen, "UI/Canvas/LosePanel"));
    const json panel = e2e::ReadJson(dir.path() + "/fall_lose_panel.json");
    EXPECT_TRUE(Visible(panel, "UI/Canvas/LosePanel"));
    EXPECT_FALSE(Visible(panel, "UI/Canvas/loseUi"));
    // Time runs: the game clock kept pace with the frame clock.
    EXPECT_NEAR(panel["time"].get<double>(), panel["unscaledTime"].get<double>(), 1e-6);

    const json arena = e2e::ReadJson(dir.path() + "/fall_arena_loaded.json");
    EXPECT_TRUE(Loaded(arena, "Color_Drop"));
    EXPECT_FALSE(Loaded(arena, "Color_Run"));
    // The arena sends no play_level; the one game ended once.
    EXPECT_EQ(Events(arena, "play_level").size(), 1u);
    EXPECT_EQ(Events(arena, "lose_level").size(), 1u);
    EXPECT_EQ(Pref(arena, "prison_c_p"), 18);
    EXPECT_TRUE(Visible(arena, "UI/Canvas/colorBlockRunPanel"));
    EXPECT_EQ(arena["texts"]["UI/Canvas/colorBlockRunPanel/turnTxt"].get<std::string>().substr(0, 2), "1/");

    // The arena lost by a fall: its own lose panel, no gold, still no play_level.
    const json end = e2e::ReadJson(dir.path() + "/dump.json");
    EXPECT_TRUE(end["game"]["player"]["isDie"].get<bool>());
    EXPECT_TRUE(Visible(end, "UI/Canvas/LosePanel"));
    EXPECT_FALSE(Visible(end, "UI/Canvas/loseUi"));
    EXPECT_TRUE(Loaded(end, "Color_Drop"));
    EXPECT_EQ(Events(end, "lose_level").size(), 2u);
    EXPECT_EQ(Events(end, "play_level").size(), 1u);
    EXPECT_EQ(end["gold"], 0);
}

} // namespace
