// Hide and seek played from the hub by the binary: a win as a hider, a catch after a rewarded switch and
// a win as a seeker.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays three scripted rounds of hide and seek and checks the states dumped on the way. Play runs
// a script with a chosen seed and reports whether the binary exited with 0; tests wrap it in
// ASSERT_TRUE so that Check reads dumps only after a good run. The static helpers then search a
// dump for a visible panel, an analytics event, a log text or a loaded scene. Each test has its
// own temporary directory, so no gold or progress passes from one to another.
struct HideAndSeekRun : ::testing::Test {
    engine::testing::TempDir dir;

    // Plays the script with its dumps written into dir; true when it ran to its end.
    bool Play(const std::string& script, const std::string& seed) {
        std::vector<std::string> args =
            e2e::ScriptArgs(dir.path(), e2e::CopyScriptDumpingInto("tests/e2e/scripts/" + script, dir.path()),
                            dir.path() + "/end.json");
        args.insert(args.end(), {"--seed", seed});
        const e2e::GameRun r = e2e::RunGame(args);
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns bool.
        // The caller stops the test on the returned value instead.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.exitCode == 0;
    }
    nlohmann::json Check(const std::string& name) const {
        return e2e::ReadJson(dir.path() + "/" + name + ".json");
    }

    static bool Visible(const nlohmann::json& d, const std::string& panel) {
        for (const auto& p : d["visiblePanels"])
            if (p == "UI/Canvas/" + panel) return true;
        return false;
    }
    static int Tracked(const nlohmann::json& d, const std::string& name) {
        int n = 0;
        // The comparison yields a bool, which adds 1 for a match and 0 otherwise.
        for (const auto& a : d["analytics"])
            n += a["name"] == name;
        return n;
    }
    static bool TrackedWith(const nlohmann::json& d, const std::string& name, const std::string& game,
                            const std::string& level) {
        for (const auto& a : d["analytics"]) {
            if (a["name"] != name) continue;
            // Declared inside the loop so that game and level must both match within one event. A
            // parameter that is missing leaves its string empty and so cannot match a non-empty
            // argument. Each parameter is a pair, the key at p[0] and the value at p[1].
            std::string g, l;
            for (const auto& p : a["params"]) {
                if (p[0] == "game") g = p[1];
                if (p[0] == "level") l = p[1];
            }
            if (g == game && l == level) return true;
        }
        return false;
    }
    static bool Logged(const nlohmann::json& d, const std::string& text) {
        // Compares the whole text, so a message with anything added before or after does not
        // count.
        for (const auto& l : d["log"])
            if (l["text"] == text) return true;
        return false;
    }
    static bool SceneLoaded(const nlohmann::json& d, int index) {
        for (const auto& s : d["scenes"])
            if (s["index"] == index) return true;
        return false;
    }
};

TEST_F(HideAndSeekRun, AHiderWhoMorphsAndWaitsOutTheHuntWinsAHundredGoldAndTheNextRound) {
    ASSERT_TRUE(Play("hideseek_hider_win.play", "3"));
    const nlohmann::json aimed = Check("aimed");
    EXPECT_EQ(aimed["gameType"], "HideAndSeek");
    EXPECT_TRUE(Visible(aimed, "hidderMoveUi"));
    EXPECT_EQ(aimed["texts"]["UI/Canvas/hidderMoveUi/txtNumberHidderPlate/txtNumberHidder"], "5");
    EXPECT_EQ(aimed["texts"]["UI/Canvas/hidderMoveUi/txtNumberSeekerPlate/txtNumberSeeker"], "2");
    EXPECT_TRUE(Logged(aimed, "Raycast hit item with enum: Obj6"));

    const nlohmann::json won = Check("hiders_won");
    EXPECT_TRUE(Visible(won, "hidderWinUi"));
    EXPECT_FALSE(won["game"]["player"]["isDie"].get<bool>());
    // Format and placement have to match in the same request; an MREC shown elsewhere does not
    // satisfy this.
    bool mrec = false;
    for (const auto& r : won["adRequests"])
        mrec |= r["format"] == "MREC" && r["placement"] == "HidderWin";
    EXPECT_TRUE(mrec);

    const nlohmann::json panel = Check("win_panel");
    EXPECT_TRUE(Visible(panel, "WinPanel"));

    const nlohmann::json next = Check("next_round");
    EXPECT_EQ(next["gold"], 100);
    EXPECT_EQ(next["cups"], 15);
    // The live gold and the stored preference are checked separately, so a reward that is shown
    // but not saved fails here.
    EXPECT_EQ(next["prefs"]["gold"]["value"], 100);
    EXPECT_TRUE(TrackedWith(next, "finish_level", "HideAndSeek", "0"));
    EXPECT_EQ(Tracked(next, "play_level"), 0);
    EXPECT_TRUE(SceneLoaded(next, 19));
    EXPECT_TRUE(Visible(next, "hasRandomTypeUi")); // the next round's roulette
}

TEST_F(HideAndSeekRun, AHiderAtTheSeekersDoorsIsCaughtLosesRetriesAndGoesHome) {
    ASSERT_TRUE(Play("hideseek_caught.play", "7"));
    const nlohmann::json landed = Check("landed");
    // The script depends on seed 7 landing on Seeker: the rewarded switch then has a side to
    // change from, and the next dump shows the hider's controls.
    EXPECT_EQ(landed["texts"]["UI/Canvas/hasRandomTypeUi/card/txtType"], "Seeker");

    const nlohmann::json switched = Check("switched");
    EXPECT_TRUE(Visible(switched, "hidderMoveUi"));
    // The event name really ends in a colon and a space, and Tracked compares it exactly.
    EXPECT_EQ(Tracked(switched, "Reward change side: "), 1);

    const nlohmann::json lost = Check("lose_panel");
    EXPECT_TRUE(Visible(lost, "LosePanel"));
    EXPECT_TRUE(lost["game"]["player"]["isDie"].get<bool>());
    EXPECT_EQ(lost["gold"], 0);

    const nlohmann::json next = Check("next_round");
    // Retry must bring the round's scene back with a living player, while going home later must
    // unload that same scene.
    EXPECT_TRUE(SceneLoaded(next, 19));
    EXPECT_TRUE(Visible(next, "hasRandomTypeUi"));
    EXPECT_FALSE(next["game"]["player"]["isDie"].get<bool>());
    EXPECT_TRUE(TrackedWith(next, "lose_level", "HideAndSeek", "0")); // tracked a moment after the panel

    const nlohmann::json home = Check("home");
    EXPECT_FALSE(SceneLoaded(home, 19));
    EXPECT_EQ(home["gameType"], "None");
    EXPECT_TRUE(Visible(home, "HomePanel"));
    EXPECT_EQ(Tracked(home, "play_level"), 0);
}

TEST_F(HideAndSeekRun, ASeekerFrozenThroughTheHeadStartWinsWhenTheBotsCatchEveryHider) {
    ASSERT_TRUE(Play("hideseek_seeker.play", "7"));
    const nlohmann::json start = Check("head_start");
    EXPECT_TRUE(Visible(start, "seekerMoveUi"));
    EXPECT_EQ(start["texts"]["UI/Canvas/seekerMoveUi/txtNumberHidderPlate/txtNumberHidder"], "4");
    const nlohmann::json swing = Check("swing");
    // The stick held during the head start moved nobody.
    EXPECT_NEAR(swing["game"]["player"]["position"][2].get<double>(),
                start["game"]["player"]["position"][2].get<double>(), 0.01);

    const nlohmann::json won = Check("win_panel");
    EXPECT_TRUE(Visible(won, "WinPanel"));
    const nlohmann::json next = Check("next_round");
    EXPECT_EQ(next["gold"], 100);
    EXPECT_EQ(next["cups"], 15);
    EXPECT_TRUE(TrackedWith(next, "finish_level", "HideAndSeek", "0"));
    EXPECT_TRUE(Visible(next, "hasRandomTypeUi"));
}

} // namespace
