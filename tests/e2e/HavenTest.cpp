// The craft haven from the hub, played by the binary from tests/e2e/scripts/haven_*.play with --seed 1.
// The haven has no win or loss: its outcomes are furniture bought, placed, saved and found again on the
// next visit; a purchase refused for want of gold; baskets for gold; and the way home.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays the game binary through scripted visits to the haven and checks the JSON states it dumps.
// Play runs a script inside the fixture's temporary directory, keeps the exit result in run and
// returns the final dump; Dumped reads an intermediate one by name, so it has to follow Play. The
// static helpers look up a preference, event, scene or log line in a dump. Playing twice in one
// test reuses the directory, so the second run finds the first one's save. The last test needs no
// script and enters the haven from the command line.
struct Haven : ::testing::Test {
    engine::testing::TempDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in declaration
    // order.
    std::string dump = dir.path() + "/dump.json";

    // A scripted run on this test's data directory; dumps written by the script land beside it.
    nlohmann::json Play(const std::string& script, const std::vector<std::string>& more = {}) {
        const std::string copy = e2e::CopyScriptDumpingInto("tests/e2e/scripts/" + script, dir.path());
        std::vector<std::string> args = e2e::ScriptArgs(dir.path(), copy, dump);
        // Overwrites the seed's value in place rather than adding a second flag. The bound i + 1 <
        // size keeps args[i + 1] in range even if "--seed" were the last argument.
        for (std::size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == "--seed") args[i + 1] = "1";
        args.insert(args.end(), more.begin(), more.end());
        // Kept in a member because gtest's ASSERT macros only work in functions returning void.
        // Each test therefore asserts run.exitCode itself right after Play, before it trusts the
        // dumps.
        run = e2e::RunGame(args);
        return e2e::ReadJson(dump);
    }
    nlohmann::json Dumped(const std::string& name) const { return e2e::ReadJson(dir.path() + "/" + name); }
    // Gives strings without their quotes and other values as JSON text, so a stored integer 0 and
    // a stored string "0" both compare equal to "0". A key that was never written gives
    // "<missing>", which keeps it apart from a stored zero.
    static std::string Pref(const nlohmann::json& d, const std::string& key) {
        const auto& p = d["prefs"];
        // The lookup below uses operator[] on a const json, which requires the key to exist.
        if (!p.contains(key)) return "<missing>";
        const auto& v = p[key]["value"];
        return v.is_string() ? v.get<std::string>() : v.dump();
    }
    static int Count(const nlohmann::json& d, const std::string& event) {
        int n = 0;
        for (const auto& e : d["analytics"])
            if (e["name"] == event) ++n;
        return n;
    }
    static bool HasScene(const nlohmann::json& d, const std::string& name) {
        for (const auto& s : d["scenes"])
            if (s["name"] == name) return true;
        return false;
    }
    // Searches the whole serialised entry for a substring, so the needle may be just a part of the
    // message.
    static bool Logged(const nlohmann::json& d, const std::string& needle) {
        for (const auto& line : d["log"])
            if (line.dump().find(needle) != std::string::npos) return true;
        return false;
    }
    // The record's rotation about y: its fourth field, "x:y:z".
    static double RecordYaw(const std::string& record) {
        // Each pass moves at just past the next comma, so three passes reach the fourth field. In
        // "0,table_1,1:0:2,0:90:0,x" that is "0:90:0"; the text after its first colon is "90:0",
        // and stod stops at the second colon and gives 90. The record needs at least three commas.
        std::size_t at = 0;
        for (int i = 0; i < 3; ++i)
            at = record.find(',', at) + 1;
        const std::string rotation = record.substr(at, record.find(',', at) - at);
        return std::stod(rotation.substr(rotation.find(':') + 1));
    }
    e2e::GameRun run;
};

TEST_F(Haven, TwoPiecesPlacedAreSavedAtOnceAndComeBackOnTheNextVisit) {
    const nlohmann::json end = Play("haven_build_and_return.play");
    ASSERT_EQ(run.exitCode, 0) << run.err << end["script"].dump();

    const nlohmann::json entered = Dumped("entered.json");
    EXPECT_EQ(entered["gameType"], "RezuvHaven");
    EXPECT_TRUE(HasScene(entered, "RezuvHaven"));
    EXPECT_EQ(Count(entered, "play_level"), 0);
    // An empty array, not null: the haven is running but had nothing saved to restore.
    EXPECT_EQ(entered["game"]["mode"]["restored"], nlohmann::json::array());

    const nlohmann::json built = Dumped("built.json");
    EXPECT_EQ(Pref(built, "CHKey"), "0,1");
    const std::string table = Pref(built, "CH0"), chair = Pref(built, "CH1");
    // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
    // record, position and rotation included, stays free.
    EXPECT_EQ(table.rfind("0,table_1,", 0), 0u) << table;
    EXPECT_EQ(chair.rfind("1,chair_1,", 0), 0u) << chair;
    EXPECT_NEAR(RecordYaw(table), 90, 1);
    EXPECT_EQ(Pref(built, "quantity_1"), "0");
    EXPECT_EQ(Pref(built, "quantity_50"), "0");
    EXPECT_EQ(Count(built, "build_item"), 2);
    EXPECT_EQ(built["game"]["mode"]["placed"], (nlohmann::json{"table_1", "chair_1"}));
    // One cup each, booked once the cups have flown in.
    EXPECT_EQ(Dumped("cups.json")["cups"].get<int>(), entered["cups"].get<int>() + 2);

    const nlohmann::json home = Dumped("home.json");
    EXPECT_EQ(home["gameType"], "None");
    EXPECT_EQ(home["game"]["mode"], nullptr);
    EXPECT_FALSE(HasScene(home, "RezuvHaven"));

    EXPECT_EQ(end["gameType"], "RezuvHaven");
    // The final dump comes from the second visit within the same run, so the pieces have gone
    // through the save and back, in the order they were placed.
    EXPECT_EQ(end["game"]["mode"]["restored"], (nlohmann::json{"table_1", "chair_1"}));
    EXPECT_EQ(Count(end, "play_level"), 0);

    // Again on the same data: both slots are spent, so the builds are refused and nothing is added.
    const nlohmann::json again = Play("haven_build_and_return.play");
    ASSERT_EQ(run.exitCode, 0) << run.err << again["script"].dump();
    // Read again after the second Play, so this is the new run's dump. The first run began with an
    // empty list here; this one begins with both pieces.
    EXPECT_EQ(Dumped("entered.json")["game"]["mode"]["restored"], (nlohmann::json{"table_1", "chair_1"}));
    EXPECT_EQ(again["game"]["mode"]["restored"], (nlohmann::json{"table_1", "chair_1"}));
    EXPECT_EQ(Pref(again, "CHKey"), "0,1");
    EXPECT_EQ(Pref(again, "quantity_1"), "0");
    EXPECT_TRUE(Logged(again, "No table_1 left in slot 1"));
}

// Together with the next test this pins the price from both sides: 100 gold falls to 0 and the
// slot goes to 2, while 99 gold stays 99 and the slot still shows 1.
TEST_F(Haven, TheExactPriceBuysATable) {
    const nlohmann::json d = Play("haven_shop.play", {"--pref", "gold=int:100"});
    ASSERT_EQ(run.exitCode, 0) << run.err << d["script"].dump();
    EXPECT_EQ(d["gold"], 0);
    EXPECT_EQ(Pref(d, "quantity_1"), "2");
    EXPECT_EQ(d["texts"]["UI/Canvas/itemSelectController/Slot1/txtQuantity"], "2");
    EXPECT_EQ(Count(d, "build_item"), 1);
}

TEST_F(Haven, OneGoldShortBuysNothing) {
    const nlohmann::json d = Play("haven_shop.play", {"--pref", "gold=int:99"});
    ASSERT_EQ(run.exitCode, 0) << run.err << d["script"].dump();
    EXPECT_EQ(d["gold"], 99);
    // The refused purchase wrote no quantity at all, although the slot's label already shows 1.
    EXPECT_EQ(Pref(d, "quantity_1"), "<missing>");
    EXPECT_EQ(d["texts"]["UI/Canvas/itemSelectController/Slot1/txtQuantity"], "1");
    EXPECT_TRUE(Logged(d, "Not enough gold to buy the item."));
    EXPECT_EQ(Count(d, "build_item"), 0);
}

TEST_F(Haven, ThePortalBehindTheSpawnLeavesTheHavenForSkarrowWithThePieceSaved) {
    const nlohmann::json end = Play("haven_portal.play");
    ASSERT_EQ(run.exitCode, 0) << run.err << end["script"].dump();
    const nlohmann::json d = Dumped("portal.json");
    EXPECT_FALSE(HasScene(d, "RezuvHaven"));
    EXPECT_TRUE(HasScene(d, "Skarrow"));
    // The loop checks the index only if the scene is listed; the HasScene check above is what
    // fails when it is absent.
    for (const auto& s : d["scenes"])
        if (s["name"] == "Skarrow") {
            EXPECT_EQ(s["index"], 2);
        }
    EXPECT_EQ(Pref(d, "CHKey"), "0");
    EXPECT_EQ(Pref(d, "CH0").rfind("0,table_1,", 0), 0u);
    EXPECT_EQ(Count(d, "play_level"), 1); // the Skarrow course's own start
    // The quit in scene 2 changes nothing of the haven's save.
    EXPECT_EQ(Pref(end, "CHKey"), "0");
    EXPECT_EQ(Pref(end, "CH0"), Pref(d, "CH0"));
}

TEST_F(Haven, WingsWonByARewardedAdFlyAndLand) {
    const nlohmann::json end = Play("haven_wings.play");
    ASSERT_EQ(run.exitCode, 0) << run.err << end["script"].dump();
    const nlohmann::json d = Dumped("flying.json");
    // "wing_reward" goes out at the request, before the rewarded ad shows.
    int wing = -1, ad = -1, i = 0;
    // Here i is the event's position in the analytics list. The "< 0" guards keep the first match
    // of each name, so later repeats cannot change the order being compared.
    for (const auto& e : d["analytics"]) {
        if (e["name"] == "wing_reward" && wing < 0) {
            wing = i;
            EXPECT_NE(e["params"].dump().find("RezuvHaven"), std::string::npos) << e.dump();
        }
        if (e["name"] == "AdsReward_Displayed" && ad < 0) ad = i;
        ++i;
    }
    ASSERT_GE(wing, 0);
    // Also fails when no ad was displayed: ad is then still -1, and wing is known to be at least
    // 0.
    EXPECT_LT(wing, ad);
    EXPECT_EQ(d["game"]["mode"]["flying"], true);
    EXPECT_TRUE(d["texts"].contains("UI/Canvas/igRezuvHavenPanel/btnWingMove/Text"));
    EXPECT_EQ(end["game"]["mode"]["flying"], false);
    EXPECT_TRUE(end["texts"].contains("UI/Canvas/igRezuvHavenPanel/btnJump/Text"));
}

TEST_F(Haven, ThreeBasketsFromTheCourtPayFiftyGoldOnce) {
    const nlohmann::json end = Play("haven_basket.play");
    ASSERT_EQ(run.exitCode, 0) << run.err << end["script"].dump();
    const char* board = "Town/Court/Scoreboard/scoreText";
    const nlohmann::json before = Dumped("before.json"), holding = Dumped("holding.json"),
                         first = Dumped("basket1.json");
    EXPECT_EQ(before["game"]["mode"]["holdingBall"], false);
    EXPECT_EQ(holding["game"]["mode"]["holdingBall"], true);
    EXPECT_EQ(first["game"]["mode"]["holdingBall"], false);
    EXPECT_EQ(before["texts"][board], "0");
    EXPECT_EQ(first["texts"][board], "1");
    // One basket moves the board from 0 to 1 but pays nothing. By the end the board is back at 0
    // and the gold is up by 50 in total; paying for each of three baskets would give 150.
    EXPECT_EQ(first["gold"], before["gold"]);
    EXPECT_EQ(end["texts"][board], "0");
    EXPECT_EQ(end["gold"].get<int>(), before["gold"].get<int>() + 50);
}

TEST_F(Haven, CarADrivesOnTheThrottleAndStaysParkedAfterOut) {
    const nlohmann::json end = Play("haven_drive.play");
    ASSERT_EQ(run.exitCode, 0) << run.err << end["script"].dump();
    // Picks the car by its place in the list, so these checks rely on car A being dumped first.
    const auto carA = [](const nlohmann::json& d) { return d["game"]["mode"]["cars"][0]; };
    const auto visible = [](const nlohmann::json& d, const std::string& panel) {
        for (const auto& p : d["visiblePanels"])
            if (p == panel) return true;
        return false;
    };

    const nlohmann::json in = Dumped("in_car.json");
    EXPECT_EQ(carA(in)["joined"], true);
    EXPECT_TRUE(visible(in, "UI/Canvas/uiCarMove")) << in["visiblePanels"].dump();

    const nlohmann::json driving = Dumped("driving.json");
    // The label must begin with a number: stoi ignores what follows the digits but throws on text
    // without any, which gtest reports as a failure.
    EXPECT_GT(std::stoi(driving["texts"]["UI/Canvas/uiCarMove/carSpeedText"].get<std::string>()), 0);
    EXPECT_GT(carA(driving)["speed"].get<double>(), 5);

    const nlohmann::json out = Dumped("out.json");
    EXPECT_EQ(carA(out)["joined"], false);
    EXPECT_FALSE(visible(out, "UI/Canvas/uiCarMove"));
    // Three metres above the car's body, which rides under a metre above the road.
    EXPECT_GT(out["game"]["player"]["position"][1].get<double>(), 3.2);
    EXPECT_FALSE(out["texts"].contains("UI/Canvas/igRezuvHavenPanel/btnUse/Text"));
    EXPECT_LT(carA(Dumped("parked.json"))["speed"].get<double>(), 0.1);
    // A second sample besides parked.json, so a car that starts rolling again after it has stopped
    // is noticed too.
    EXPECT_LT(carA(Dumped("still.json"))["speed"].get<double>(), 0.1);

    EXPECT_EQ(Dumped("traffic.json")["game"]["mode"]["trafficCars"], 10);
    EXPECT_EQ(Dumped("home.json")["gameType"], "None");
    // The cars of the first visit went back to the pool and stayed there.
    EXPECT_EQ(end["game"]["mode"]["trafficCars"], 0);
    EXPECT_EQ(end["game"]["mode"]["cars"].size(), 2u);
}

TEST_F(Haven, TheAdBreaksAtThirtyAndSixtySecondsAskForTheirAd) {
    const nlohmann::json d = Play("haven_adbreak.play");
    ASSERT_EQ(run.exitCode, 0) << run.err << d["script"].dump();
    int asked = 0;
    for (const auto& r : d["adRequests"])
        if (r.dump().find("AdsBreakRezuvHaven") != std::string::npos) ++asked;
    // An exact count, so a missing break and an extra request both fail.
    EXPECT_EQ(asked, 2);
}

} // namespace

namespace {

TEST(HavenScene, StartingInTheHavensSceneBootsThenEntersItAsItsCardDoes) {
    engine::testing::TempDir dir;
    const std::string dump = dir.path() + "/dump.json";
    // The data directory is new, which is why the restored list below must be empty. With no
    // script to end the run, "--seconds" limits it to 6.
    const e2e::GameRun run = e2e::RunGame({"--headless", "--seed", "1", "--data-dir", dir.path() + "/data",
                                           "--scene", "RezuvHaven", "--seconds", "6", "--dump-state", dump});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json d = e2e::ReadJson(dump);
    EXPECT_EQ(d["gameType"], "RezuvHaven");
    EXPECT_EQ(d["game"]["mode"]["restored"], nlohmann::json::array());
    bool game_select = false;
    for (const auto& e : d["analytics"])
        game_select = game_select || e["name"] == "game_select";
    // Entering by "--scene" must still send the selection event; reaching the right game type
    // alone would not show that.
    EXPECT_TRUE(game_select);
}

} // namespace
