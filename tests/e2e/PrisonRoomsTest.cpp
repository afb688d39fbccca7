// The prison course's furnished rooms played by the binary from the hub: prison_rooms.play (rooms 0 to 6
// on a fresh save, up to checkpoint 6) and prison_rooms_lose.play (the corridor's laser, twice).
#include "PrisonPlay.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds the reads that only the rooms need to the shared ones: which props have fired, and the
// player's part of a dump.
class PrisonRooms : public e2e::PrisonPlay {
protected:
    // The prop is matched by its full name with the room in front, such as "CellBlock/DoorKey".
    static bool Fired(const nlohmann::json& d, const char* prop) {
        for (const auto& p : d["game"]["mode"]["fired"])
            if (p == prop) return true;
        return false;
    }
    // Returns a reference into the dump, so the tests keep the dump in a named variable while they
    // use the player.
    static const nlohmann::json& PlayerOf(const nlohmann::json& d) { return d["game"]["player"]; }
};

// The run goes through the rooms in order on one save, so each dump builds on the one before: the
// key opens the cell, the plates open the next door, and the checkpoints climb to 6.
TEST_F(PrisonRooms, FromAFreshSaveThroughRoomsZeroToSixToCheckPointSix) {
    engine::testing::TempDir dir;
    e2e::GameRun run;
    const nlohmann::json end = Play(dir, "prison_rooms.play", -1, run);
    ASSERT_EQ(run.exitCode, 0) << run.err << end["script"].dump();

    const nlohmann::json start = At(dir, "rooms_start");
    EXPECT_EQ(start["gameType"], "WuzzleRezuv");
    EXPECT_NEAR(Z(start), 42, 0.1) << "on checkpoint 0";
    EXPECT_EQ(start["game"]["mode"]["pickUp"], 0);

    EXPECT_EQ(At(dir, "rooms_key")["game"]["mode"]["pickUp"], 1) << "the key from the bunk";
    EXPECT_TRUE(Fired(At(dir, "rooms_cell"), "CellBlock/DoorKey")) << "the key opened the cell";
    // The two plates are dumped separately because the final state alone could not show that the
    // door needs both: after the first it must still be shut, after the second open.
    const nlohmann::json plate1 = At(dir, "rooms_plate1");
    EXPECT_TRUE(Fired(plate1, "CellBlock/ButtonDoor1"));
    EXPECT_FALSE(Fired(plate1, "CellBlock/Door_scifi")) << "one plate leaves the door shut";
    EXPECT_EQ(At(dir, "rooms_box2")["game"]["mode"]["carry"], 1) << "the closet's box";
    const nlohmann::json plates = At(dir, "rooms_plates");
    EXPECT_TRUE(Fired(plates, "CellBlock/ButtonDoor2"));
    EXPECT_TRUE(Fired(plates, "CellBlock/Door_scifi")) << "both plates open it";

    const nlohmann::json lava = At(dir, "rooms_lava");
    EXPECT_EQ(Pref(lava, "prison_c_p"), 2);
    const nlohmann::json skipped = At(dir, "rooms_skipped");
    // The saved checkpoint goes from 2 to 3 by the skip, and the event's level is "3", the
    // checkpoint skipped to and not the one left.
    EXPECT_EQ(Pref(skipped, "prison_c_p"), 3);
    EXPECT_EQ(Events(skipped, "skip"), std::vector<nlohmann::json>{nlohmann::json::parse(
                                           R"([["game","WuzzleRezuv"],["level","3"]])")});

    // This has to be seen as 5 first, otherwise the 0 at checkpoint 6 would not show that anything
    // was put away.
    EXPECT_EQ(Pref(At(dir, "rooms_pickaxe"), "wa"), 5) << "the pickaxe box";
    EXPECT_EQ(Pref(At(dir, "rooms_c6"), "wa"), 0) << "the laundry's doorway put it away";

    const nlohmann::json last = At(dir, "rooms_c6");
    EXPECT_EQ(Pref(last, "prison_c_p"), 6);
    EXPECT_FALSE(PlayerOf(last)["isDie"].get<bool>());
    // Checkpoints 1 to 6 reached, the skipped 3 among them: one completion and one finish each.
    EXPECT_EQ(Events(last, "check_point_complete").size(), 6u);
    EXPECT_EQ(Events(last, "finish_level").size(), 6u);
}

// The laser stands between checkpoint 1 at Z 54 and the pit, so a saved checkpoint 1 puts the
// player just in front of it.
TEST_F(PrisonRooms, TheCorridorsLaserKillsAndARestartPutsTheRoomBackToKillAgain) {
    engine::testing::TempDir dir;
    e2e::GameRun run;
    const nlohmann::json end = Play(dir, "prison_rooms_lose.play", 1, run);
    ASSERT_EQ(run.exitCode, 0) << run.err << end["script"].dump();

    const nlohmann::json dead = At(dir, "laser_dead");
    EXPECT_TRUE(PlayerOf(dead)["isDie"].get<bool>());
    // Z below 57 and a height near 0 together rule out a death in the pit further on.
    EXPECT_LT(Z(dead), 57) << "at the laser, before the pit";
    EXPECT_NEAR(PlayerOf(dead)["position"][1].get<double>(), 0, 0.05);

    const nlohmann::json replay = At(dir, "laser_replay");
    EXPECT_NEAR(Z(replay), 54, 0.1) << "back on checkpoint 1";
    EXPECT_FALSE(PlayerOf(replay)["isDie"].get<bool>());
    EXPECT_EQ(Pref(replay, "prison_c_p"), 1);

    // Both deaths happen in one run with a restart between them, so a laser that stayed spent
    // after its first kill would fail here. The saved checkpoint is still 1 after the second
    // death.
    const nlohmann::json again = At(dir, "laser_again");
    EXPECT_TRUE(PlayerOf(again)["isDie"].get<bool>()) << "the laser kills again";
    EXPECT_LT(Z(again), 57);
    EXPECT_EQ(Pref(again, "prison_c_p"), 1);
}

} // namespace
