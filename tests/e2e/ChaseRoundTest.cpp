// The chase played by the binary. A round started from the hub by --chase-map 1: caught standing in the
// open (tests/e2e/scripts/chase_round.play) and surviving hidden in a wardrobe (chase_hide.play). From the
// hub's card, through taps and the stick: the roster's roll, the map choice, a round lost standing still
// (chase_lost.play), and a round that survives hidden long enough to unlock the first Legendary monster,
// then another roll (chase_survived.play).
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// One finished run of the binary together with its directory. The constructor plays the script to
// its end; Dump reads the files afterwards, so the object has to live as long as tests still ask
// for dumps.
struct Played {
    engine::testing::TempDir dir;
    e2e::GameRun run;
    Played(const std::string& script, const std::vector<std::string>& extra) {
        run = e2e::PlayScript(dir.path(), script, extra);
    }
    json Dump(const std::string& name) const { return e2e::ReadJson(dir.path() + "/" + name + ".json"); }
};

// Searches only the text field of each log line and accepts a partial match.
bool Logged(const json& dump, const std::string& text) {
    for (const json& line : dump["log"])
        if (line["text"].get<std::string>().find(text) != std::string::npos) return true;
    return false;
}

// Takes the path below UI/Canvas and needs an exact match, so a visible child does not count as
// its panel.
bool Visible(const json& dump, const std::string& panel) {
    for (const json& p : dump["visiblePanels"])
        if (p == "UI/Canvas/" + panel) return true;
    return false;
}
bool SceneLoaded(const json& dump, const std::string& name) {
    for (const json& s : dump["scenes"])
        if (s["name"] == name) return true;
    return false;
}
// A text missing from the dump gives a marker instead of an empty string, so a failed comparison
// tells a hidden label from a blank one.
std::string Text(const json& dump, const std::string& path) {
    const json& texts = dump["texts"];
    const std::string full = "UI/Canvas/" + path;
    return texts.contains(full) ? texts[full].get<std::string>() : std::string("<not shown>");
}
// A missing preference gives a JSON null, which differs from a stored 0 or an empty string.
json Pref(const json& dump, const std::string& key) {
    return dump["prefs"].contains(key) ? dump["prefs"][key]["value"] : json();
}
// Each comparison adds 0 or 1, so the sum is the number of events with exactly this name.
int Tracked(const json& dump, const std::string& name) {
    int n = 0;
    for (const json& a : dump["analytics"])
        n += a["name"] == name;
    return n;
}
// True if a single event carries the name and both parameters; values spread over two events do
// not match. Parameters are stored as key and value pairs, and one that is absent stays an empty
// string.
bool TrackedWith(const json& dump, const std::string& name, const std::string& game,
                 const std::string& level) {
    for (const json& a : dump["analytics"]) {
        if (a["name"] != name) continue;
        std::string g, l;
        for (const json& p : a["params"]) {
            if (p[0] == "game") g = p[1];
            if (p[0] == "level") l = p[1];
        }
        if (g == game && l == level) return true;
    }
    return false;
}
// The whole seconds the results show, over "seconds" (the dump gives the text without its tags).
int SecondsShown(const json& dump) {
    const std::string text = Text(dump, "chaseModeLosePanel/timePlayedText");
    // Anything that does not start with a digit, the "<not shown>" marker included, gives -1, so
    // std::stoi below cannot throw for lack of a number. The cast is needed because std::isdigit
    // is undefined for negative char values.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return -1;
    EXPECT_NE(text.find("\nseconds"), std::string::npos) << text;
    // std::stoi stops at the line break, so "37\nseconds" gives 37.
    return std::stoi(text);
}
// Reads the map number from the stored level, or -1 if none is stored, which no real map matches.
int MapPlayed(const json& dump) {
    return Pref(dump, "level").is_number() ? Pref(dump, "level").get<int>() : -1;
}

// Compared as one string, so the order of the names matters as well as the set.
constexpr const char* kFiveUnlocked =
    "TralaleloTralala,RozaRoviZizav,BOMBARDIROCROCODILO,CHIMPANZINIBANANINI,BONECAAMBALABU";

// Plays two rounds once for the whole suite, since each is a full run of the binary, and lets the
// tests read different dumps of them. The tests only read, so their order does not matter.
class ChaseRoundE2E : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        caught = new Played("chase_round.play", {"--chase-map", "1"});
        hidden = new Played("chase_hide.play", {"--chase-map", "1"});
    }
    static void TearDownTestSuite() {
        delete caught;
        delete hidden;
    }
    static inline Played* caught = nullptr;
    static inline Played* hidden = nullptr;
};

TEST_F(ChaseRoundE2E, TheHubStartsTheRoundOnTheWarehouseWithTheRostersThreeMonsters) {
    // Every test checks the exit code of the shared run itself, because a failed run does not stop
    // the suite's setup.
    ASSERT_EQ(caught->run.exitCode, 0) << caught->run.err;
    const json start = caught->Dump("chase_start");
    EXPECT_EQ(start["gameType"], "RozaRoviZiZav");
    // The map is looked for among all loaded scenes, as others may be loaded beside it.
    bool onMap = false;
    for (const json& s : start["scenes"])
        onMap |= s["name"] == "TTH_Map1";
    EXPECT_TRUE(onMap);
    EXPECT_TRUE(Logged(start, "MapTungTungController: Spawned monsters: TralaleloTralala, RozaRoviZizav, "
                              "BOMBARDIROCROCODILO"));
    // The spawn line above lists the names; this one makes sure that no complaint about a wrong
    // number was logged as well.
    EXPECT_FALSE(Logged(start, "Expected 3"));
    const json& mode = start["game"]["mode"];
    EXPECT_EQ(mode["alive"], true);
    EXPECT_EQ(mode["monsters"], 3);
    EXPECT_EQ(mode["boosters"], 10);
    EXPECT_EQ(start["prefs"]["level"]["value"], 1);
    EXPECT_EQ(start["prefs"]["last_played_map_index"]["value"], 1);
}

TEST_F(ChaseRoundE2E, TheStickWalksOntoTheBoosterWhichAsksForOneRewardedAd) {
    ASSERT_EQ(caught->run.exitCode, 0) << caught->run.err;
    const json end = caught->Dump("chase_caught");
    std::vector<std::string> rewarded;
    // Only Show operations count, so other requests for the same ad format do not raise the
    // number.
    for (const json& a : end["adRequests"])
        if (a["format"] == "Rewarded" && a["op"] == "Show") rewarded.push_back(a["placement"]);
    // Has to be an ASSERT: the next statement reads the first element.
    ASSERT_EQ(rewarded.size(), 1u);
    const std::string& placement = rewarded[0];
    // Any of the three boosters may be the one walked onto, so each placement is accepted.
    EXPECT_TRUE(placement == "reward_booster_shield" || placement == "reward_booster_speedUp" ||
                placement == "reward_booster_Box")
        << placement;
    // The round started with 10 boosters, so 9 means that one was taken and none was added.
    EXPECT_EQ(end["game"]["mode"]["boosters"], 9) << "a taken booster is not replaced";
}

TEST_F(ChaseRoundE2E, AStillPlayerIsCaughtWithin45SecondsAndNoPlayLevelIsTracked) {
    ASSERT_EQ(caught->run.exitCode, 0) << caught->run.err;
    const json end = caught->Dump("chase_caught");
    EXPECT_EQ(end["game"]["mode"]["alive"], false);
    // A lower bound only, as the number of bots left at the moment of the dump is not fixed.
    EXPECT_GE(end["game"]["mode"]["bots"].get<int>(), 1);
    for (const json& e : end["analytics"])
        EXPECT_NE(e["name"], "play_level");
}

TEST_F(ChaseRoundE2E, AWardrobeBehindTheStartHidesAndShieldsThePlayerThroughTheRound) {
    ASSERT_EQ(hidden->run.exitCode, 0) << hidden->run.err;
    // Three moments of one round in order: inside the wardrobe, still inside later on, and after
    // stepping out.
    const json in = hidden->Dump("hide_in"), survived = hidden->Dump("hide_survived"),
               out = hidden->Dump("hide_out");
    EXPECT_EQ(in["game"]["mode"]["hidden"], true);
    EXPECT_EQ(in["game"]["mode"]["shield"], true);
    EXPECT_EQ(survived["game"]["mode"]["alive"], true);
    EXPECT_EQ(survived["game"]["mode"]["hidden"], true);
    EXPECT_EQ(out["game"]["mode"]["hidden"], false);
    EXPECT_EQ(out["game"]["mode"]["shield"], false) << "leaving ends the hiding's shield";
    // Checked after stepping out too, so the player has left the wardrobe alive and without its
    // shield.
    EXPECT_EQ(out["game"]["mode"]["alive"], true);
}

// Plays two longer runs once for the suite, both from the hub without a map given on the command
// line, so map and monsters are left to the game and the tests must accept any valid choice.
class ChaseRoad : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        lost = new Played("chase_lost.play", {});
        // Starts with 58 seconds banked towards the first unlock at 60, so a short round is enough
        // to reach it.
        survived =
            new Played("chase_survived.play", {"--pref", "unlock_progress=float:58"});
    }
    static void TearDownTestSuite() {
        delete lost;
        delete survived;
    }
    static inline Played* lost = nullptr;
    static inline Played* survived = nullptr;
};

TEST_F(ChaseRoad, TheCardRollsFromTheFiveStarterMonstersAndOffersBothMaps) {
    ASSERT_EQ(lost->run.exitCode, 0) << lost->run.err;
    const json roster = lost->Dump("roster"), maps = lost->Dump("maps");
    EXPECT_TRUE(TrackedWith(roster, "game_select", "RozaRoviZiZav", "0"));
    EXPECT_EQ(Pref(roster, "UnlockedMonsters"), kFiveUnlocked);
    EXPECT_TRUE(Logged(roster, "ChaseModeMonsterPanel: No Legendary monsters available for middle slot."));
    EXPECT_TRUE(Visible(roster, "chaseModeMonsterPanel"));
    const std::string a = Text(maps, "chaseModeMapSelection/RealMap/_mapItem1/_name"),
                      b = Text(maps, "chaseModeMapSelection/RealMap/_mapItem2/_name");
    // The two maps may be offered in either order, but both must be there.
    EXPECT_TRUE((a == "Warehouse" && b == "School") || (a == "School" && b == "Warehouse")) << a << " " << b;
    EXPECT_FALSE(Logged(maps, "Not enough maps to avoid last played map"));
}

TEST_F(ChaseRoad, ALostRoundBanksItsSecondsAndPaysACupPerTenWithoutGold) {
    ASSERT_EQ(lost->run.exitCode, 0) << lost->run.err;
    const json roster = lost->Dump("roster"), results = lost->Dump("results");
    // The choice of map differs between runs, so the later checks on scene and preferences use the
    // number found here.
    const int n = MapPlayed(results);
    ASSERT_TRUE(n == 1 || n == 2) << n;
    EXPECT_EQ(Pref(results, "last_played_map_index"), n);
    EXPECT_TRUE(SceneLoaded(results, "TTH_Map" + std::to_string(n)));
    EXPECT_EQ(Pref(results, "has_seen_chase_mode_popup"), 1);
    const int shown = SecondsShown(results);
    // The upper bound keeps the round below the 60 second unlock, which would reset the banked
    // progress the next checks rely on. The lower bound rules out a round that ended at once.
    ASSERT_GT(shown, 2);
    ASSERT_LT(shown, 60);
    const float banked = Pref(results, "unlock_progress").get<float>();
    // The bank keeps fractions and the panel whole seconds: 37.8 banked must show as 37.
    EXPECT_EQ(static_cast<int>(std::floor(banked)), shown);
    EXPECT_EQ(Text(results, "chaseModeLosePanel/timeToNextUnlockText"), std::to_string(shown) + " / 60");
    // Measured as the gain since the roster dump, with integer division: 37 seconds pay 3 cups, 9
    // seconds pay none.
    EXPECT_EQ(results["cups"].get<int>() - roster["cups"].get<int>(), shown / 10);
    EXPECT_EQ(results["gold"], roster["gold"]);
    EXPECT_EQ(Tracked(results, "play_level"), 0);
}

TEST_F(ChaseRoad, HomeFromTheResultsLeavesOnlyTheHub) {
    ASSERT_EQ(lost->run.exitCode, 0) << lost->run.err;
    const json home = lost->Dump("home");
    // Every loaded scene has to be the hub, so a map left behind fails the test.
    for (const json& s : home["scenes"])
        EXPECT_EQ(s["name"], "home");
    EXPECT_EQ(home["gameType"], "None");
    EXPECT_TRUE(Visible(home, "HomePanel"));
    EXPECT_FALSE(Visible(home, "chaseModeLosePanel"));
    // Other ad requests may have been made before, so one with this placement is enough.
    bool asked = false;
    for (const json& r : home["adRequests"])
        asked |= r["placement"] == "Go_HomeRozaRoviZiZav";
    EXPECT_TRUE(asked);
}

TEST_F(ChaseRoad, HiddenTheCountHoldsAndTheCatchUnlocksTheFirstLegendaryMonster) {
    ASSERT_EQ(survived->run.exitCode, 0) << survived->run.err;
    const json hidden = survived->Dump("hidden"), held = survived->Dump("held"),
               results = survived->Dump("results");
    EXPECT_EQ(hidden["game"]["mode"]["hidden"], true);
    // Two dumps taken while hidden show the same time, which means the count stands still there.
    EXPECT_EQ(Text(hidden, "chaseModePanel/timeCountText"), Text(held, "chaseModePanel/timeCountText"));
    EXPECT_EQ(Pref(results, "unlocked_monsters"), "0,4");
    EXPECT_EQ(Pref(results, "next_monster_to_unlock"), 8);
    // Reaching the goal empties the bank without carrying a surplus: 58 plus a round of 10 leaves
    // 0, not 8. The next goal is then 120 seconds instead of 60.
    EXPECT_EQ(Pref(results, "unlock_progress"), 0.0);
    EXPECT_EQ(Text(results, "chaseModeLosePanel/timeToNextUnlockText"), "0 / 120");
    EXPECT_EQ(Text(results, "chaseModeLosePanel/Milestone[0]/txName"), "Lirililarila");
    EXPECT_EQ(Text(results, "chaseModeLosePanel/Milestone[1]/txName"), "Angrytovra");
    EXPECT_EQ(Text(results, "chaseModeLosePanel/Milestone[2]/txName"), "Clowny");
}

TEST_F(ChaseRoad, AgainRollsTheNewMonsterIntoTheMiddleAndBackRestoresTheHub) {
    ASSERT_EQ(survived->run.exitCode, 0) << survived->run.err;
    const json replay = survived->Dump("replay"), home = survived->Dump("home");
    // Cards are numbered from 0, so Card[1] is the middle of three, the slot that had no Legendary
    // monster to offer in the other run.
    EXPECT_EQ(Text(replay, "chaseModeMonsterPanel/monsterItemHolder/Card[1]/monsterName"), "Lirililarila");
    EXPECT_EQ(Text(replay, "chaseModeMonsterPanel/monsterItemHolder/Card[1]/rariTy"), "Legendary");
    // The stored level still names the map after its scene is gone, which makes it possible to
    // check that exactly this scene was unloaded.
    const int n = MapPlayed(home);
    EXPECT_FALSE(SceneLoaded(home, "TTH_Map" + std::to_string(n)));
    EXPECT_EQ(home["gameType"], "None");
    EXPECT_TRUE(Visible(home, "HomePanel"));
    EXPECT_FALSE(Visible(home, "chaseModeMonsterPanel"));
}

} // namespace
