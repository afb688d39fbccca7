// The Skarrow course played from the hub by the binary: tests/e2e/scripts/skarrow_*.play.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// The directory belongs to the fixture, so runs within one test share their saved data, and a
// second Play carries on from the first. The static helpers read one dump each and keep no state.
class SkarrowCourse : public ::testing::Test {
protected:
    engine::testing::TempDir dir;

    e2e::GameRun Play(const std::string& name, const std::vector<std::string>& more = {}) {
        return e2e::PlayScript(dir.path(), name, more);
    }
    nlohmann::json At(const std::string& name) const {
        return e2e::ReadJson(dir.path() + "/" + name + ".json");
    }

    // The comparison adds 0 or 1 for each event.
    static int Count(const nlohmann::json& d, const std::string& event) {
        int n = 0;
        for (const auto& e : d["analytics"])
            n += e["name"] == event;
        return n;
    }
    // The parameters of the last event of that name, as [name, value] pairs.
    static nlohmann::json Last(const nlohmann::json& d, const std::string& event) {
        // Later matches overwrite earlier ones. With no match the result stays null, which differs
        // from every list Params builds.
        nlohmann::json out;
        for (const auto& e : d["analytics"])
            if (e["name"] == event) out = e["params"];
        return out;
    }
    // Builds the same shape as an event's parameters, [["game","Skarrow"],["level","0"]]. These
    // are arrays, so the order of the pairs counts in a comparison and must be the order in which
    // the game sends them. Starting from an explicit array makes an empty list [] and not null.
    static nlohmann::json Params(std::initializer_list<std::pair<const char*, const char*>> kv) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& [k, v] : kv)
            out.push_back({k, v});
        return out;
    }
    // The whole text must match, so the leading space in " 0/10(0%)" is part of what is expected.
    static bool ShownText(const nlohmann::json& d, const std::string& text) {
        for (const auto& [path, t] : d["texts"].items())
            if (t == text) return true;
        return false;
    }
    static bool OneShot(const nlohmann::json& d, const std::string& sound) {
        for (const auto& s : d["audio"]["oneShots"])
            if (s["clip"] == sound) return true;
        return false;
    }
    static double Z(const nlohmann::json& d) { return d["game"]["player"]["position"][2].get<double>(); }
};

// The first run climbs to checkpoint 1, dies and comes back; the second starts again on the same
// data. Where the player stood at the checkpoint is the reference for both returns.
TEST_F(SkarrowCourse, TheFirstCheckpointPaysAndAKillPlatformSendsThePlayerBackToIt) {
    const e2e::GameRun run = Play("skarrow_climb.play");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const nlohmann::json start = At("skarrow_start");
    EXPECT_EQ(start["gameType"], "Skarrow");
    EXPECT_TRUE(ShownText(start, " 0/10(0%)")) << start["texts"].dump();
    EXPECT_EQ(Last(start, "play_level"), Params({{"game", "Skarrow"}, {"level", "0"}}));

    const nlohmann::json cp = At("skarrow_checkpoint");
    EXPECT_EQ(cp["prefs"]["sk_lv"]["value"], 1);
    // An ad request may lack a placement, so the read falls back to an empty string. Requests for
    // the break are counted apart from those that passed, because only the latter pay: one break
    // gives 50 gold if refused and 60 if let through.
    int breaks = 0, paidBreaks = 0;
    for (const auto& r : cp["adRequests"])
        if (r.value("placement", "") == "AdsBreakSkarrow") ++breaks, paidBreaks += r["passed"].get<bool>();
    EXPECT_EQ(breaks, 1) << cp["adRequests"].dump();
    // 50 for the checkpoint, 10 more when the interstitial rules let the break's ad through.
    EXPECT_EQ(cp["gold"], 50 + 10 * paidBreaks);
    EXPECT_EQ(cp["cups"], 5);
    EXPECT_EQ(Count(cp, "check_point_complete"), 1);
    EXPECT_EQ(Last(cp, "check_point_complete"), Params({{"check_point", "Skarrow"}}));
    EXPECT_EQ(cp["prefs"]["rate_Skarrow"]["value"], 1);
    EXPECT_TRUE(ShownText(cp, " 1/10(10%)")) << cp["texts"].dump();
    // Kept for the later checks, which allow 2.1 units because a respawn need not match the exact
    // spot where the player stood when the dump was made.
    const double padZ = Z(cp);

    const nlohmann::json dead = At("skarrow_dead");
    EXPECT_TRUE(dead["game"]["player"]["isDie"].get<bool>());
    EXPECT_TRUE(OneShot(dead, "SfxDie")) << dead["audio"].dump();

    const nlohmann::json back = At("skarrow_back");
    EXPECT_FALSE(back["game"]["player"]["isDie"].get<bool>());
    EXPECT_NEAR(Z(back), padZ, 2.1) << "back on checkpoint 1";
    // The death leaves the saved level at 1.
    EXPECT_EQ(back["prefs"]["sk_lv"]["value"], 1);

    // A second visit on the same data starts on checkpoint 1.
    const e2e::GameRun again = Play("skarrow_again.play");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // The second run writes the same final dump file, so it is read only after that run has ended.
    const nlohmann::json d = e2e::ReadJson(dir.path() + "/dump.json");
    EXPECT_TRUE(ShownText(d, " 1/10(10%)")) << d["texts"].dump();
    // The first visit reported level "0"; this one must report the stored 1.
    EXPECT_EQ(Last(d, "play_level"), Params({{"game", "Skarrow"}, {"level", "1"}}));
    EXPECT_NEAR(Z(d), padZ, 2.1);
}

// With the level saved as 10 of 10, only the finish is left to play. No checkpoint pays on the
// way, so the final gold is exactly the 1000 shown on the panel.
TEST_F(SkarrowCourse, TheFinishOpensTheRatingThenTheWinPanelAndPaysAThousand) {
    const e2e::GameRun run = Play("skarrow_finish.play", {"--pref", "sk_lv=int:10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The rating is checked in a dump of its own, apart from that of the win panel.
    EXPECT_EQ(At("skarrow_rating")["prefs"]["rate_Skarrow"]["value"], 1);
    const nlohmann::json win = At("skarrow_win");
    EXPECT_TRUE(ShownText(win, "+1000")) << win["texts"].dump();

    const nlohmann::json end = e2e::ReadJson(dir.path() + "/dump.json");
    EXPECT_EQ(end["gold"], 1000);
    // Here the level comes before the game, the reverse of play_level, and the comparison depends
    // on that order.
    EXPECT_EQ(Last(end, "finish_level"), Params({{"level", "10"}, {"game", "Skarrow"}}));
    // Finishing leaves the saved level at 10; it neither goes past the last one nor starts over.
    EXPECT_EQ(end["prefs"]["sk_lv"]["value"], 10);
}

} // namespace
