// The prison course's late rooms played by the binary from the hub: prison_full.play (the whole course on a
// fresh save, the chef beaten with food, the bus, the helicopter's win) and prison_guard_lose.play (the
// armoury's spoon, cabinet key and hall door, the guard's blow, the restart with the guard asleep again).
#include "PrisonPlay.h"

#include <string>
#include <vector>

namespace {

// A bot as the course reports it, by its room and name.
const nlohmann::json& Bot(const nlohmann::json& d, const char* name) {
    // The result refers into the dump, which must outlive it. If no bot has that name, a static
    // null comes back, and reading a field of it by name throws, so a missing bot fails the test
    // instead of matching a default.
    for (const auto& bot : d["game"]["mode"]["bots"])
        if (bot["name"] == name) return bot;
    static const nlohmann::json none;
    return none;
}
const nlohmann::json& Guard(const nlohmann::json& d) {
    return Bot(d, "Armoury/Bot_MPolice");
}
// Each log entry is turned into JSON text and searched, so this works whether the entry is a plain
// string or an object. It matches any part of the text, field names included, and a quote in the
// searched line would have to be written as JSON escapes it.
bool Logged(const nlohmann::json& d, const char* line) {
    for (const auto& l : d["log"])
        if (l.dump().find(line) != std::string::npos) return true;
    return false;
}

// The whole name is compared, room included, wherever it stands in the list.
bool Fired(const nlohmann::json& d, const char* prop) {
    for (const auto& p : d["game"]["mode"]["fired"])
        if (p == prop) return true;
    return false;
}

// It adds nothing to its base and only gives these tests a suite name of their own.
class PrisonLate : public e2e::PrisonPlay {};

// The -1 passes no checkpoint preference, so the run begins on a fresh save and the gold, cups and
// events counted at the win were all earned in it.
TEST_F(PrisonLate, TheWholeCourseFromAFreshSaveToTheHelicoptersWinAndHome) {
    engine::testing::TempDir dir;
    e2e::GameRun run;
    const nlohmann::json end = Play(dir, "prison_full.play", -1, run);
    ASSERT_EQ(run.exitCode, 0) << run.err << end["script"].dump();
    const auto at = [&](const char* name) { return At(dir, name); };

    const nlohmann::json boxes = at("full_boxes");
    EXPECT_EQ(Pref(boxes, "wa"), 2) << "the bazooka";
    EXPECT_EQ(boxes["game"]["mode"]["food"], 3) << "three food boxes";
    const nlohmann::json beaten = at("full_beaten");
    // A bot missing from the dump would throw here, so 0 can only come from a chef who is still
    // reported and has no health left.
    EXPECT_EQ(Bot(beaten, "Kitchen/Bot_Cheif")["hp"].get<double>(), 0) << "five splashes";
    EXPECT_EQ(Pref(beaten, "wa"), 0) << "his death takes the bazooka";
    EXPECT_EQ(Pref(at("full_c8"), "prison_c_p"), 8);
    const nlohmann::json c9 = at("full_c9");
    EXPECT_EQ(Pref(c9, "prison_c_p"), 9) << "the bus let him off in the gate yard";
    // The course places checkpoint 9 at Z 150, so 148 accepts a player set down slightly short of
    // it.
    EXPECT_GT(c9["game"]["player"]["position"][2].get<double>(), 148);

    const nlohmann::json won = at("full_won");
    EXPECT_TRUE(Logged(won, "Win"));
    // Gold is 9 * 50 = 450 and cups are 9 * 5 = 45. The exact totals leave no room for a bonus
    // from the win itself.
    EXPECT_EQ(won["gold"], 450) << "nine checkpoints at 50";
    EXPECT_EQ(won["cups"], 45);
    // One event for each checkpoint from 1 to 9; the start on checkpoint 0 sends none.
    EXPECT_EQ(Events(won, "check_point_complete").size(), 9u);

    const nlohmann::json again = at("full_again");
    // Both must be stored as 0, since an absent key would read as -1.
    EXPECT_EQ(Pref(again, "prison_c_p"), 0);
    EXPECT_EQ(Pref(again, "wa"), 0);
    EXPECT_NEAR(again["game"]["player"]["position"][2].get<double>(), 42, 0.1) << "on checkpoint 0";

    const nlohmann::json home = at("full_home");
    EXPECT_EQ(home["gameType"], "None");
    // The total is the same as at the win, so neither the restart nor the way home paid or cost
    // anything.
    EXPECT_EQ(home["gold"], 450);
}

// Starting on saved checkpoint 3 leaves only the guard's hall to play, and opening its door saves
// 4, which is where the restart must lead.
TEST_F(PrisonLate, TheHallDoorWakesTheGuardWhoseBlowEndsTheRunAndTheRestartPutsHimToSleep) {
    engine::testing::TempDir dir;
    e2e::GameRun run;
    const nlohmann::json end = Play(dir, "prison_guard_lose.play", 3, run);
    ASSERT_EQ(run.exitCode, 0) << run.err << end["script"].dump();
    const auto at = [&](const char* name) { return At(dir, name); };

    const nlohmann::json start = at("guard_start");
    EXPECT_NEAR(start["game"]["player"]["position"][2].get<double>(), 78, 0.1) << "on checkpoint 3";
    // Copied before he wakes, to be compared with his position after the restart.
    const nlohmann::json post = Guard(start)["position"];
    EXPECT_FALSE(Guard(start)["thinking"].get<bool>()) << "asleep until the hall door opens";

    const nlohmann::json key = at("guard_key");
    EXPECT_EQ(Pref(key, "wa"), 1) << "the spoon";
    EXPECT_TRUE(Fired(key, "Armoury/Cabinet"));

    const nlohmann::json c4 = at("guard_c4");
    EXPECT_TRUE(Fired(c4, "Armoury/DoorKey"));
    // The guard has to be seen awake here for the later check that he sleeps to prove a reset.
    EXPECT_TRUE(Guard(c4)["thinking"].get<bool>()) << "the key's turn woke him";
    EXPECT_EQ(Pref(c4, "prison_c_p"), 4);

    const nlohmann::json struck = at("guard_struck");
    EXPECT_TRUE(struck["game"]["player"]["isDie"].get<bool>());

    const nlohmann::json again = at("guard_again");
    EXPECT_FALSE(again["game"]["player"]["isDie"].get<bool>());
    EXPECT_NEAR(again["game"]["player"]["position"][2].get<double>(), 90, 0.1) << "back on checkpoint 4";
    EXPECT_EQ(Pref(again, "prison_c_p"), 4);
    EXPECT_FALSE(Guard(again)["thinking"].get<bool>()) << "asleep again";
    EXPECT_NEAR(Guard(again)["position"][0].get<double>(), post[0].get<double>(), 0.5) << "at his post";
    EXPECT_NEAR(Guard(again)["position"][1].get<double>(), post[1].get<double>(), 0.5);
}

} // namespace
