// The prison course's guard hall played by the binary from the hub, from
// tests/e2e/scripts/prison_guard_lose.play: the armoury's spoon, cabinet key and hall door, the guard's
// blow, the lose popup and the restart with the guard asleep again.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The lookup is guarded by contains because operator[] on a const object needs the key to exist.
// An absent preference gives -1, which keeps it apart from a stored 0.
int Pref(const nlohmann::json& d, const char* key) {
    return d["prefs"].contains(key) ? d["prefs"][key]["value"].get<int>() : -1;
}

// The hall's guard as the course reports him.
const nlohmann::json& Guard(const nlohmann::json& d) {
    // The result refers into the dump passed in, so that dump must outlive it.
    for (const auto& bot : d["game"]["mode"]["bots"])
        if (bot["name"] == "Armoury/Bot_MPolice") return bot;
    // A static null gives the reference something lasting to point to. Reading a field of it by
    // name throws, so a missing guard fails the test and cannot pass for a sleeping one.
    static const nlohmann::json none;
    return none;
}

// Names are compared whole, so the prop must be given with its room, as in "Armoury/Cabinet".
bool Fired(const nlohmann::json& d, const char* prop) {
    for (const auto& p : d["game"]["mode"]["fired"])
        if (p == prop) return true;
    return false;
}

TEST(PrisonGuard, TheHallDoorWakesTheGuardWhoseBlowEndsTheRunAndTheRestartPutsHimToSleep) {
    engine::testing::TempDir dir;
    // The `at` reader below looks for the named dumps in this test's temporary directory, so the
    // script is played from a copy that dumps there.
    const std::string copy =
        e2e::CopyScriptDumpingInto("tests/e2e/scripts/prison_guard_lose.play", dir.path());
    std::vector<std::string> args = e2e::ScriptArgs(dir.path(), copy, dir.path() + "/dump.json");
    // Saved checkpoint 3 starts the player at Z 78, which the first dump confirms.
    args.insert(args.end(), {"--pref", "prison_c_p=int:3"});
    const e2e::GameRun run = e2e::RunGame(args);
    const nlohmann::json end = e2e::ReadJson(dir.path() + "/dump.json");
    ASSERT_EQ(run.exitCode, 0) << run.err << end["script"].dump();
    const auto at = [&](const char* name) { return e2e::ReadJson(dir.path() + "/" + name + ".json"); };

    const nlohmann::json start = at("guard_start");
    EXPECT_NEAR(start["game"]["player"]["position"][2].get<double>(), 78, 0.1) << "on checkpoint 3";
    // This is a copy of the guard's starting position. The restart is checked against it and not
    // against fixed coordinates, so the test holds if his post is moved.
    const nlohmann::json post = Guard(start)["position"];
    EXPECT_FALSE(Guard(start)["thinking"].get<bool>()) << "asleep until the hall door opens";

    const nlohmann::json key = at("guard_key");
    EXPECT_EQ(Pref(key, "wa"), 1) << "the spoon";
    EXPECT_TRUE(Fired(key, "Armoury/Cabinet"));

    const nlohmann::json c4 = at("guard_c4");
    EXPECT_TRUE(Fired(c4, "Armoury/DoorKey"));
    // This dump must show him awake, or the last check of his sleep would also pass for a guard
    // who had never woken.
    EXPECT_TRUE(Guard(c4)["thinking"].get<bool>()) << "the key's turn woke him";
    EXPECT_EQ(Pref(c4, "prison_c_p"), 4);

    const nlohmann::json struck = at("guard_struck");
    EXPECT_TRUE(struck["game"]["player"]["isDie"].get<bool>());

    const nlohmann::json again = at("guard_again");
    EXPECT_FALSE(again["game"]["player"]["isDie"].get<bool>());
    EXPECT_NEAR(again["game"]["player"]["position"][2].get<double>(), 90, 0.1) << "back on checkpoint 4";
    // The door's checkpoint was saved before the blow, so the restart goes to 4 and not to the 3
    // the run began with.
    EXPECT_EQ(Pref(again, "prison_c_p"), 4);
    EXPECT_FALSE(Guard(again)["thinking"].get<bool>()) << "asleep again";
    EXPECT_NEAR(Guard(again)["position"][0].get<double>(), post[0].get<double>(), 0.5) << "at his post";
    EXPECT_NEAR(Guard(again)["position"][1].get<double>(), post[1].get<double>(), 0.5);
}

} // namespace
