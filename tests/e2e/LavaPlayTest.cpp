// A lava round played by the binary from the hub, to a loss (tests/e2e/scripts/lava_lose.play) and to a
// win (lava_win.play).
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Plays one losing and one winning lava script and checks the map vote, the round and its result.
// Played starts each script once for its suite and keeps the run and directory in statics, from
// which the tests read named dumps without changing them. Cards, Votes and Winner work out from
// the vote screen which map must load, so the tests hold for whatever deal the run produces. The
// scene, preference and event checks are then compared with that map number.
const std::vector<std::string> kMaps = {"Rope Bridge",     "Pirate Ship", "Wuzzle Tree", "Sand Castle",
                                        "Wuzzle Mountain", "Aquarium",    "Snow Land",   "Space"};

class LavaPlay : public ::testing::Test {
protected:
    // Takes the pointers by reference so that each Played suite fills its own statics.
    static void Play(const char* script, e2e::GameRun*& run, engine::testing::TempDir*& dir) {
        dir = new engine::testing::TempDir;
        run = new e2e::GameRun(e2e::PlayScript(dir->path(), script));
    }
    static nlohmann::json Dump(const engine::testing::TempDir* dir, const std::string& name) {
        return e2e::ReadJson(dir->path() + "/" + name + ".json");
    }
    static std::string Text(const nlohmann::json& d, const std::string& path) {
        return d["texts"].contains(path) ? d["texts"][path].get<std::string>() : std::string();
    }
    // The 1-based map number each card shows, from its name.
    static std::vector<int> Cards(const nlohmann::json& d) {
        std::vector<int> out;
        for (int c = 1; c <= 3; ++c) {
            const std::string name = Text(d, "UI/Canvas/_lmRandomMap/_map" + std::to_string(c) + "/_name");
            const auto it = std::find(kMaps.begin(), kMaps.end(), name);
            // The map number is the name's place in kMaps plus one, so the table's order matters:
            // "Sand Castle" at index 3 gives 4. An unknown or absent name gives 0, which CheckDeal
            // rejects.
            out.push_back(it == kMaps.end() ? 0 : static_cast<int>(it - kMaps.begin()) + 1);
        }
        return out;
    }
    static std::vector<int> Votes(const nlohmann::json& d) {
        std::vector<int> out;
        // The leading "0" lets an empty label count as no votes instead of making stoi throw: ""
        // becomes "0", and "4" becomes "04", still 4.
        for (int c = 1; c <= 3; ++c)
            out.push_back(
                std::stoi("0" + Text(d, "UI/Canvas/_lmRandomMap/_map" + std::to_string(c) + "/_txtVote")));
        return out;
    }
    // The map a tap on the first card elects: the most votes, ties to the earlier card.
    static int Winner(const nlohmann::json& vote) {
        std::vector<int> votes = Votes(vote);
        // Adds the player's own vote, which the dump was taken too early to include. Votes of 3,
        // 4, 3 become 4, 4, 3 and the first card wins the tie; 2, 5, 3 become 3, 5, 3 and the
        // second card wins.
        ++votes[0];
        const auto best = std::max_element(votes.begin(), votes.end()); // the first of the largest
        return Cards(vote)[static_cast<std::size_t>(best - votes.begin())];
    }
    static std::vector<std::string> LavaScenes(const nlohmann::json& d) {
        std::vector<std::string> out;
        for (const auto& s : d["scenes"])
            if (s["name"].get<std::string>().rfind("LM_Map_", 0) == 0) out.push_back(s["name"]);
        return out;
    }
    static std::vector<std::string> Events(const nlohmann::json& d, const std::string& name) {
        std::vector<std::string> out;
        for (const auto& e : d["analytics"])
            if (e["name"] == name) out.push_back(e["params"].dump());
        return out;
    }
    static void CheckDeal(const nlohmann::json& vote) {
        const std::vector<int> cards = Cards(vote);
        // A set drops repeats, so a size of 3 means three different cards. Three different values
        // could still include one 0, hence the next check.
        EXPECT_EQ(std::set<int>(cards.begin(), cards.end()).size(), 3u);
        EXPECT_EQ(std::count(cards.begin(), cards.end(), 0), 0) << "each card names one of the eight maps";
        const std::vector<int> votes = Votes(vote);
        EXPECT_EQ(votes[0] + votes[1] + votes[2], 10);
    }
};

// One run of a script for the whole suite.
template <const char* kScript> class Played : public LavaPlay {
protected:
    // Each script gives its own instantiation with its own dir and run, so the losing and winning
    // suites never share a game.
    static void SetUpTestSuite() { Play(kScript, run, dir); }
    static void TearDownTestSuite() {
        delete run;
        delete dir;
    }
    static inline engine::testing::TempDir* dir = nullptr;
    static inline e2e::GameRun* run = nullptr;
};

// Named arrays, because a string literal cannot be a template argument.
constexpr char kLoseScript[] = "lava_lose.play";
constexpr char kWinScript[] = "lava_win.play";
using LavaLose = Played<kLoseScript>;
using LavaWin = Played<kWinScript>;

TEST_F(LavaLose, TheCardsVoteLoadsTheWinningMapAndItsRoundCountsDown) {
    ASSERT_EQ(run->exitCode, 0) << run->err;
    const nlohmann::json vote = Dump(dir, "lava_lose_vote"), loaded = Dump(dir, "lava_lose_loaded");
    CheckDeal(vote);
    const int n = Winner(vote);
    const std::vector<int> votes = Votes(Dump(dir, "lava_lose_voted"));
    // The ten votes of the deal plus the player's one.
    EXPECT_EQ(votes[0] + votes[1] + votes[2], 11);
    EXPECT_EQ(loaded["prefs"]["lvm_lv"]["value"], n);
    EXPECT_EQ(LavaScenes(loaded), std::vector<std::string>{"LM_Map_" + std::to_string(n)});
    // Comparing with a one-element list checks the count and the contents together: exactly one
    // play_level event, with the game first and the elected map as its level.
    EXPECT_EQ(Events(loaded, "play_level"),
              std::vector<std::string>{R"([["game","LavaMode"],["level",")" + std::to_string(n) + R"("]])"});
    EXPECT_EQ(Text(loaded, "UI/Canvas/LmInGamePanel/_txtCountDown"), "Game will start in 3 seconds");
    EXPECT_EQ(Text(Dump(dir, "lava_lose_countdown"), "UI/Canvas/LmInGamePanel/_txtCountDown"),
              "Game will start in 2 seconds");
}

TEST_F(LavaLose, StandingStillBurnsAndRetryPlaysTheSameMapAgain) {
    ASSERT_EQ(run->exitCode, 0) << run->err;
    const int n = Winner(Dump(dir, "lava_lose_vote"));
    const nlohmann::json lost = Dump(dir, "lava_lose_panel");
    const auto& panels = lost["visiblePanels"];
    EXPECT_NE(std::find(panels.begin(), panels.end(), "UI/Canvas/LosePanel"), panels.end());
    EXPECT_EQ(Events(lost, "lose_level").size(), 1u);
    EXPECT_TRUE(Events(lost, "finish_level").empty());
    EXPECT_TRUE(lost["game"]["player"]["isDie"].get<bool>());
    EXPECT_EQ(lost["gold"], 0);

    const nlohmann::json retry = Dump(dir, "lava_lose_retry");
    EXPECT_EQ(LavaScenes(retry), std::vector<std::string>{"LM_Map_" + std::to_string(n)});
    // One event from the first start and one from the retry; the scene list above shows that the
    // map is loaded once, not twice.
    EXPECT_EQ(Events(retry, "play_level").size(), 2u);
    EXPECT_FALSE(retry["game"]["player"]["isDie"].get<bool>());
    EXPECT_EQ(Text(retry, "UI/Canvas/LmInGamePanel/_txtCountDown"), "Game will start in 2 seconds");
}

TEST_F(LavaWin, TheStickWalksUpTheStairAndTheWinPaysAHundredAfterTheRatingPrompt) {
    ASSERT_EQ(run->exitCode, 0) << run->err;
    const nlohmann::json vote = Dump(dir, "lava_win_vote");
    CheckDeal(vote);
    const nlohmann::json up = Dump(dir, "lava_win_up");
    EXPECT_GT(up["game"]["player"]["position"][1].get<double>(), 3.4)
        << "on the safe block, above the lava's reach";
    EXPECT_TRUE(up["game"]["player"]["grounded"].get<bool>());

    const nlohmann::json panel = Dump(dir, "lava_win_panel");
    EXPECT_EQ(Text(panel, "UI/Canvas/WinPanel/card/txtWinGold"), "+100");
    EXPECT_EQ(panel["prefs"]["rate_LavaMode"]["value"], 1) << "the first win's rating prompt came first";
    EXPECT_EQ(Events(panel, "finish_level").size(), 1u);
    EXPECT_TRUE(Events(panel, "lose_level").empty());

    const nlohmann::json paid = Dump(dir, "lava_win_paid");
    // The panel dump only announces the +100; here it has been paid, the map is gone and a new
    // vote is open.
    EXPECT_EQ(paid["gold"], 100);
    EXPECT_TRUE(LavaScenes(paid).empty()) << "the map is unloaded";
    const auto& panels = paid["visiblePanels"];
    EXPECT_NE(std::find(panels.begin(), panels.end(), "UI/Canvas/_lmRandomMap"), panels.end());
    CheckDeal(paid);
    for (int m : Cards(paid)) {
        const std::vector<int> last = Cards(vote);
        // Counts each new card among the old ones. Each must be missing there, so the two deals
        // together name six different maps.
        EXPECT_EQ(std::count(last.begin(), last.end(), m), 0) << "a new deal without the last deal's maps";
    }
    EXPECT_NEAR(paid["game"]["player"]["position"][1].get<double>(), 0, 0.1) << "back on the hub's floor";
}

} // namespace
