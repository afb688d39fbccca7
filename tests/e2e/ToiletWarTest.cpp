// The toilet war from the hub's card, played by the binary from the toiletwar_*.play scripts under
// --seed 1: the first match and its pause and way home, a recorded win, a loss through every revive, a
// declined revive, and the allies and heal box unlocked on a fresh installation.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// Each test runs the game as a separate process to its end and only then reads the JSON dumps the
// script left in `dir`, so the expectations compare snapshots of a finished run and never touch a
// live game. Both members are new for every test, so one test's dumps cannot be mistaken for
// another's.
class ToiletWarPlay : public ::testing::Test {
protected:
    engine::testing::TempDir dir;
    e2e::GameRun run;

    // Plays a checked-in script with its dumps written into this test's folder.
    // `scene`, when given, is the level the script's first wait expects instead of the first one.
    void Play(const std::string& name, const std::vector<std::string>& more = {},
              const std::string& scene = "") {
        // The edit below writes to the path returned here, so the checked-in script keeps its own
        // scene name.
        const std::string script = e2e::CopyScriptDumpingInto("tests/e2e/scripts/" + name, dir.path());
        if (!scene.empty()) {
            std::string text = e2e::ReadFile(script);
            const std::string first = "wait-scene ToiletWarLV1";
            // Only the first occurrence changes. The script must contain that exact text: if
            // find() returned npos, replace() would throw std::out_of_range and the test would
            // stop here.
            text.replace(text.find(first), first.size(), "wait-scene " + scene);
            e2e::WriteFile(script, text);
        }
        std::vector<std::string> args = e2e::ScriptArgs(dir.path(), script, dir.path() + "/end.json");
        // The seed's value is the element after the flag, so the flag must not be the last
        // argument. If the flag is absent the arguments stay as they are.
        const auto seed = std::find(args.begin(), args.end(), "--seed");
        if (seed != args.end()) *(seed + 1) = "1"; // the seed the recorded win was made under
        // A flag and its value are separate elements, as in {"--pref", "TWLevel=int:7"}.
        args.insert(args.end(), more.begin(), more.end());
        run = e2e::RunGame(args);
    }
    Json Dump(const std::string& name) const { return e2e::ReadJson(dir.path() + "/" + name + ".json"); }

    // A text missing from the dump comes back as a marker instead of throwing, so a comparison
    // fails with a readable message. The "texts" key itself must exist, because operator[] on a
    // const Json does not add one.
    static std::string Text(const Json& d, const std::string& path) {
        const auto it = d["texts"].find("UI/Canvas/ToiletWarPanel/" + path);
        return it == d["texts"].end() ? "<not shown>" : it->get<std::string>();
    }
    static std::vector<std::string> Scenes(const Json& d) {
        std::vector<std::string> out;
        for (const Json& s : d["scenes"])
            out.push_back(s["name"]);
        return out;
    }
    // The whole path has to match, so a visible child of the panel does not count as the panel.
    static bool PanelShown(const Json& d, const std::string& panel) {
        for (const Json& p : d["visiblePanels"])
            if (p == "UI/Canvas/" + panel) return true;
        return false;
    }
    // Each event of that name as its parameters, "game=.., level=.." in name order.
    static std::vector<std::string> Events(const Json& d, const std::string& name) {
        std::vector<std::string> out;
        for (const Json& e : d["analytics"]) {
            if (e["name"] != name) continue;
            std::vector<std::string> params;
            for (const Json& p : e["params"])
                params.push_back(p[0].get<std::string>() + "=" + p[1].get<std::string>());
            // Sorting makes the line independent of the order in which the parameters were dumped:
            // level then game still gives "game=ToiletWar, level=1". The events themselves keep
            // the order of the dump, which lets tests compare whole sequences.
            std::sort(params.begin(), params.end());
            std::string line;
            for (const std::string& p : params)
                line += (line.empty() ? "" : ", ") + p;
            out.push_back(line);
        }
        return out;
    }
    static const Json& Mode(const Json& d) { return d["game"]["mode"]; }
    static int HpJuiceRequests(const Json& d) {
        int n = 0;
        // The condition adds 1 or 0. A request with another op, format or placement is not
        // counted, and the count covers everything listed in the dump, not just what came since
        // the previous one.
        for (const Json& a : d["adRequests"])
            n += a["op"] == "Show" && a["format"] == "Rewarded" && a["placement"] == "reward_hp_juice";
        return n;
    }
    // The result refers into `d`, so the dump must outlive it. A name that is not found gives a
    // static null, which stays valid after the return.
    static const Json& CameraMan(const Json& d, const std::string& name) {
        for (const Json& m : Mode(d)["cameraMen"])
            if (m["name"] == name) return m;
        static const Json none;
        return none;
    }
    static bool Following(const Json& d, const std::string& name) {
        // The null test has to come first, since the lookups after it need an object. A missing
        // camera man therefore counts as not following, and a test that expects false should also
        // check that he exists.
        const Json& m = CameraMan(d, name);
        return !m.is_null() && m["following"].get<bool>() && m["layer"] == 11 && m["state"] != 0;
    }
    static void ExpectSevenOrEightHumans(const Json& d) {
        const std::string humans = Text(d, "scoreboardControl/txtHumanLive");
        EXPECT_TRUE(humans == "7" || humans == "8") << humans;
    }
};

} // namespace

TEST_F(ToiletWarPlay, TheCardStartsTheFirstLevelWhoseClockHoldsInTheSettingsAndTheWayHomeLeavesIt) {
    Play("toiletwar_first_match.play");
    // ASSERT stops the test here, because after a failed run the dumps may be missing or
    // incomplete. The game's error output explains the failure.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json loaded = Dump("tw_loaded");
    EXPECT_EQ(Scenes(loaded), (std::vector<std::string>{"home", "ToiletWarLV1"}));
    EXPECT_EQ(loaded["scenes"][1]["index"], 14);
    EXPECT_EQ(loaded["gameType"], "ToiletWar");
    EXPECT_EQ(Events(loaded, "play_level"), (std::vector<std::string>{"game=ToiletWar, level=1"}));

    const Json clock = Dump("tw_clock"); // 4.3 s after the load
    EXPECT_EQ(Text(clock, "txtLevel"), "Level 1");
    // A freshly loaded level shows 02:00, as the declined revive test checks, so 01:59 at 4.3 s
    // means the countdown begins some seconds after the load and not with it.
    EXPECT_EQ(Text(clock, "scoreboardControl/txtTime"), "01:59");
    ExpectSevenOrEightHumans(clock); // 6 or 7 bots and the player
    const std::string bosses = Text(clock, "scoreboardControl/txtZombieLive");
    EXPECT_TRUE(bosses == "15" || bosses == "16") << bosses;

    EXPECT_EQ(Text(Dump("tw_before_pause"), "scoreboardControl/txtTime"), "01:50");
    const Json paused = Dump("tw_paused");
    // 110 s is the 01:50 read just before the pause, compared as a number so that a loss of less
    // than a second would show too.
    EXPECT_EQ(Mode(paused)["remingTime"], 110) << "ten seconds in the settings hold the clock";
    EXPECT_TRUE(PanelShown(paused, "SettingPanel"));
    // One matching request is enough, and other requests in the list do no harm.
    bool mrec = false;
    for (const Json& a : paused["adRequests"])
        mrec |= a["op"] == "Show" && a["format"] == "MREC" && a["placement"] == "Setting";
    EXPECT_TRUE(mrec);
    // The bound leaves one second for the clock to run between the closing of the settings and the
    // dump.
    EXPECT_GE(Mode(Dump("tw_resumed"))["remingTime"].get<double>(), 109);

    const Json home = Dump("tw_home"); // 10 s after the way home
    EXPECT_EQ(Scenes(home), (std::vector<std::string>{"home"}));
    EXPECT_TRUE(PanelShown(home, "HomePanel"));
    for (const char* panel : {"WinPanel", "LosePanel", "RevivePanel", "ToiletWarPanel"})
        EXPECT_FALSE(PanelShown(home, panel)) << panel;
}

TEST_F(ToiletWarPlay, TheSavedLevelPicksItsSceneAndShowsOnTheHud) {
    // The script waits for the first level's scene by name. Level 7 loads another one, so the
    // third argument has to change that wait to match the saved level.
    Play("toiletwar_first_match.play", {"--pref", "TWLevel=int:7"}, "ToiletWarLV3");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json clock = Dump("tw_clock");
    EXPECT_EQ(Scenes(clock), (std::vector<std::string>{"home", "ToiletWarLV3"})); // (7 - 1) mod 4 = 2
    EXPECT_EQ(Text(clock, "txtLevel"), "Level 7");
}

TEST_F(ToiletWarPlay, TheRecordedFightWinsTwoHundredGoldAndGoesOnToTheNextLevel) {
    Play("toiletwar_win.play");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json win = Dump("tw_win");
    EXPECT_TRUE(PanelShown(win, "WinPanel"));
    EXPECT_TRUE(Mode(win)["bosses"].empty());
    // The win panel is up and the next level is already saved, but the gold is still 0. The 200
    // arrive between this dump and tw_next, so the two steps are checked apart.
    EXPECT_EQ(win["gold"], 0);
    EXPECT_EQ(win["prefs"]["TWLevel"]["value"], 2);

    const Json next = Dump("tw_next");
    EXPECT_EQ(next["gold"], 200);
    // Going on to the next level must not raise the saved level a second time.
    EXPECT_EQ(next["prefs"]["TWLevel"]["value"], 2);
    // The event carries the level after the raise: level 1 was played, and the event says 2.
    EXPECT_EQ(Events(next, "finish_level"), (std::vector<std::string>{"game=ToiletWar, level=2"}));
    EXPECT_EQ(Scenes(next), (std::vector<std::string>{"home", "ToiletWarLV2"}));
    EXPECT_EQ(Text(next, "txtLevel"), "Level 2");
    EXPECT_EQ(Events(next, "play_level"),
              (std::vector<std::string>{"game=ToiletWar, level=1", "game=ToiletWar, level=2"}));
}

TEST_F(ToiletWarPlay, WithoutInputThePlayerFallsRevivesAndLosesAtTheEndOfTheClock) {
    Play("toiletwar_loss.play");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json fallen = Dump("tw_fallen");
    EXPECT_TRUE(PanelShown(fallen, "RevivePanel"));
    EXPECT_TRUE(fallen["game"]["player"]["isDie"].get<bool>());
    const double left = Mode(fallen)["remingTime"];
    EXPECT_GT(left, 0);

    const Json revived = Dump("tw_revived");
    EXPECT_FALSE(revived["game"]["player"]["isDie"].get<bool>());
    EXPECT_EQ(Mode(revived)["state"], 1);
    // The allowed window is the two seconds below the value at the fall: with 80 s left then, 78
    // to 80 would pass. A clock that was reset or had kept running behind the panel would fall
    // outside it.
    EXPECT_LE(Mode(revived)["remingTime"].get<double>(), left);
    EXPECT_GE(Mode(revived)["remingTime"].get<double>(), left - 2)
        << "the clock goes on from where it stopped";
    EXPECT_EQ(Events(revived, "revive").size(), 1u);

    const Json lost = Dump("tw_lost");
    EXPECT_TRUE(PanelShown(lost, "LosePanel"));
    EXPECT_EQ(Mode(lost)["remingTime"], 0);
    EXPECT_EQ(Events(lost, "lose_level"), (std::vector<std::string>{"game=ToiletWar, level=1"}));
    // Events add up over the whole run, so these four include the one already seen in tw_revived.
    EXPECT_EQ(Events(lost, "revive").size(), 4u);

    const Json retried = Dump("tw_retried");
    EXPECT_EQ(Scenes(retried), (std::vector<std::string>{"home", "ToiletWarLV1"}));
    // One event is from the first start and one from the retry, which plays level 1 again.
    EXPECT_EQ(Events(retried, "play_level").size(), 2u);
    const Json end = e2e::ReadJson(dir.path() + "/end.json"); // after the quit's save
    EXPECT_EQ(end["prefs"]["TWLevel"]["value"], 1);
}

TEST_F(ToiletWarPlay, TurningTheReviveDownReloadsTheFirstLevel) {
    Play("toiletwar_decline.play");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json d = Dump("tw_declined");
    EXPECT_EQ(Scenes(d), (std::vector<std::string>{"home", "ToiletWarLV1"}));
    // The same level twice shows that it was started anew, and the full 02:00 below shows that the
    // old match was not continued.
    EXPECT_EQ(Events(d, "play_level"),
              (std::vector<std::string>{"game=ToiletWar, level=1", "game=ToiletWar, level=1"}));
    EXPECT_FALSE(PanelShown(d, "RevivePanel"));
    EXPECT_EQ(Text(d, "scoreboardControl/txtTime"), "02:00");
}

TEST_F(ToiletWarPlay, TheFirstCameraManAndHealBoxAreFreeThenTheSecondCameraManJoinsForAnAd) {
    Play("toiletwar_allies.play");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json go = Dump("tw_allies_go");
    ExpectSevenOrEightHumans(go);
    // Both men are in the world before either joins. Without this check the two expectations below
    // would also pass for men who are missing.
    EXPECT_EQ(Mode(go)["cameraMen"].size(), 2u);
    EXPECT_FALSE(Following(go, "CameraManA"));
    EXPECT_FALSE(Following(go, "CameraManB"));

    const Json a = Dump("tw_allies_a");
    EXPECT_TRUE(Following(a, "CameraManA")) << a["game"]["mode"].dump();
    EXPECT_FALSE(Following(a, "CameraManB"));
    EXPECT_EQ(HpJuiceRequests(a), 0) << "the first camera man is free";
    // The flag reads 0 once the free man has joined, and man B asks for an ad further down.
    EXPECT_EQ(a["prefs"]["TWCmaMFree"]["value"], 0);

    const Json healed = Dump("tw_allies_heal");
    EXPECT_EQ(healed["prefs"]["TWFHFree"]["value"], 0);
    EXPECT_EQ(Mode(healed)["healBoxes"], 2);
    EXPECT_EQ(HpJuiceRequests(healed), 0);

    const Json ring = Dump("tw_allies_b_ring"); // just inside B's zone: its ring is filling
    // Stepping into the zone is not enough to ask for the ad: the count is still 0 here and
    // becomes 1 only in the next dump.
    EXPECT_EQ(HpJuiceRequests(ring), 0);
    EXPECT_FALSE(Following(ring, "CameraManB"));
    const Json ad = Dump("tw_allies_b_ad"); // about half a second later
    EXPECT_EQ(HpJuiceRequests(ad), 1);
    const Json b = Dump("tw_allies_b");
    EXPECT_TRUE(Following(b, "CameraManB")) << b["game"]["mode"].dump();
    EXPECT_TRUE(Following(b, "CameraManA"));
    // Still one request after he has joined, so the ad was not asked for twice.
    EXPECT_EQ(HpJuiceRequests(b), 1);

    const Json again = Dump("tw_allies_again"); // home, then the card again
    EXPECT_EQ(Scenes(again), (std::vector<std::string>{"home", "ToiletWarLV1"}));
    ExpectSevenOrEightHumans(again);
    // A bot that outlived its scene would make the count in the world larger than the count of
    // this match.
    EXPECT_EQ(Mode(again)["botsInWorld"], Mode(again)["bots"]) << "no bot left over from the first match";
    EXPECT_FALSE(Following(again, "CameraManA"));
    EXPECT_FALSE(Following(again, "CameraManB"));
}
