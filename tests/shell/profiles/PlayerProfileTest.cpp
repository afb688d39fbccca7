/*
 * Covers the player's save root: its defaults on an empty store, the key and type of the stored
 * values, the range checks on reading, and changes of gold and cups. A test starts a harness, puts
 * values into the store if they are to be read, and then makes a game manager, whose profile loads
 * them. After that it compares the profile's fields with the store or with the file on disk. The
 * order matters because loading can also write back, as it does with the list of unlocked
 * monsters.
 */
#include "tests/shell/ShellTestWorld.h"

#include "shell/profiles/PlayerProfile.h"

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsSystem.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <optional>

using namespace shell;
using engine::Prefs;
using engine::PrefType;

namespace {

// A stored entry with its value as text, so that one table can hold ints, floats and strings while
// the type is still checked on its own.
struct StoredKey {
    const char* key;
    PrefType type;
    std::string value; // as text
};

// Goes through the raw entries because a typed getter would name the type itself and could not
// show which one was stored. An absent key gives nullopt.
std::optional<StoredKey> Read(const char* key) {
    for (const engine::PrefEntry& e : Prefs::Entries())
        if (e.key == key) return StoredKey{key, e.type, e.ValueText()};
    return std::nullopt;
}

} // namespace

TEST(PlayerProfile, FirstLaunchDefaults) {
    engine::testing::Harness h;
    PlayerProfile& p = *shelltest::MakeGameManager()->PlayerProfile;
    EXPECT_EQ(p.Gold, 0);
    EXPECT_EQ(p.CupPoint, 0);
    // The modes do not share a first level: lava, ToiletWar and chase start at 1, Skarrow and
    // ColorRun at 0.
    EXPECT_EQ(p.LavaModeProfile.Level, 1);
    EXPECT_EQ(p.SkarrowProfile.Level, 0);
    EXPECT_EQ(p.RezuvPrisonProfile.checkPoint, 0);
    EXPECT_EQ(p.RezuvPrisonProfile.weapon, WeaponType::None);
    EXPECT_EQ(p.RezuvPrisonProfile.playTime, 1);
    EXPECT_EQ(p.ToiletWarProfile.currentLevel, 1);
    EXPECT_TRUE(p.ToiletWarProfile.CameramanFree);
    EXPECT_TRUE(p.ToiletWarProfile.FruitHealthFree);
    EXPECT_EQ(p.ColorRunProfiler.Level, 0);
    EXPECT_EQ(p.BikeMasterProfile.checkPoint, 0);
    // The optional itself is empty, which is not the same as a list that holds no keys.
    EXPECT_FALSE(p.RezuvHavenProfiler.keys.has_value());
    EXPECT_EQ(p.TungTungChaseProfile.UnlockedMonsters,
              std::vector<MonsterType>{MonsterType::TralaleloTralala});
    EXPECT_EQ(p.TungTungChaseProfile.Level, 1);
    // An out-of-range stored index falls back to -1 too, so code that indexes with this value has
    // to check it first.
    EXPECT_EQ(p.TungTungChaseProfile.LastPlayedMapIndex, -1);
    // Item 0 of every slot is owned and worn.
    for (int t = 0; t < kAccessoryTypeCount; ++t) {
        const AccessoryUnit* worn = p.ShopProfile.GetProfileUsing(static_cast<AccessoryType>(t));
        // A slot with nothing worn gives null, so the test must stop here before the pointer is
        // used.
        ASSERT_NE(worn, nullptr) << t;
        EXPECT_EQ(worn->ID, 0);
        EXPECT_TRUE(worn->isPurchased);
    }
    // The fresh chase profile saves its starter at once.
    EXPECT_EQ(Prefs::GetString("unlocked_monsters"), "0");
}

// Every key of the save root's table with the type and encoding it is stored with.
TEST(PlayerProfile, SaveWritesEveryKeyWithItsEncoding) {
    engine::testing::Harness h;
    PlayerProfile& p = *shelltest::MakeGameManager()->PlayerProfile;
    p.Gold = 120;
    // The cup count is stored as it is, even below zero.
    p.CupPoint = -3;
    p.LavaModeProfile.Level = 4;
    p.SkarrowProfile.Level = 7;
    p.RezuvPrisonProfile.checkPoint = 5;
    p.RezuvPrisonProfile.weapon = WeaponType::Pickaxe;
    p.RezuvPrisonProfile.playTime = 33;
    p.ToiletWarProfile.currentLevel = 6;
    // FruitHealthFree is left alone, yet TWFHFree is expected as 1 below: Save writes unchanged
    // values too.
    p.ToiletWarProfile.CameramanFree = false;
    p.ColorRunProfiler.Level = 9;
    p.BikeMasterProfile.checkPoint = 2;
    p.TungTungChaseProfile.IsFreeBooster = true;
    // The order of this list is kept in the store, not sorted, which gives 0,3,1.
    p.TungTungChaseProfile.UnlockedMonsters = {MonsterType::TralaleloTralala,
                                               MonsterType::CHIMPANZINIBANANINI, MonsterType::RozaRoviZizav};
    p.TungTungChaseProfile.UnlockProgress = 12.5f;
    p.TungTungChaseProfile.Level = 3;
    p.TungTungChaseProfile.HasSeenChaseModePopup = true;
    p.TungTungChaseProfile.LastPlayedMapIndex = 3;
    p.Save();

    // Enums and flags are stored as ints: Pickaxe is 5, false is 0. Renumbering an enum would
    // therefore change what existing saves mean. The prison checkpoint lives under prison_c_p and
    // the bike one under c_p, with different values here so that a mix-up shows. The next monster
    // is compared with the profile's own field because it depends on the roster the manager was
    // built with.
    const StoredKey expected[] = {
        {"gold", PrefType::Int, "120"},
        {"cup", PrefType::Int, "-3"},
        {"lvm_lv", PrefType::Int, "4"},
        {"sk_lv", PrefType::Int, "7"},
        {"prison_c_p", PrefType::Int, "5"},
        {"c_p", PrefType::Int, "2"},
        {"wa", PrefType::Int, "5"},
        {"p_t", PrefType::Int, "33"},
        {"TWLevel", PrefType::Int, "6"},
        {"TWCmaMFree", PrefType::Int, "0"},
        {"TWFHFree", PrefType::Int, "1"},
        {"crLevel", PrefType::Int, "9"},
        {"f_b", PrefType::Int, "1"},
        {"unlocked_monsters", PrefType::String, "0,3,1"},
        {"next_monster_to_unlock", PrefType::Int,
         std::to_string(int(p.TungTungChaseProfile.NextMonsterToUnlock))},
        {"unlock_progress", PrefType::Float, "12.5"},
        {"level", PrefType::Int, "3"},
        {"has_seen_chase_mode_popup", PrefType::Int, "1"},
        {"last_played_map_index", PrefType::Int, "3"},
    };
    for (const StoredKey& e : expected) {
        const auto got = Read(e.key);
        ASSERT_TRUE(got) << e.key;
        // An int and a string can have the same text, so the value alone would not reveal a wrong
        // type.
        EXPECT_EQ(got->type, e.type) << e.key;
        EXPECT_EQ(got->value, e.value) << e.key;
    }
    // The outfit save and the placements write themselves, not through the save root.
    EXPECT_FALSE(Prefs::HasKey("Hat"));
    EXPECT_FALSE(Prefs::HasKey("CHKey"));
}

// A save reaches the file with gold and cups in it: a second reader of the file sees them without any
// later flush (as after the process is killed).
TEST(PlayerProfile, SaveFlushesGoldAndCupsToTheFile) {
    // Declared before the harness so that it is destroyed after it; locals go in reverse order,
    // and the harness keeps its store in this directory.
    engine::testing::TempDir dir;
    engine::testing::Harness h(shelltest::OnDisk(dir));
    PlayerProfile& p = *shelltest::MakeGameManager()->PlayerProfile;
    // Save is not called here: both Add methods save on their own.
    p.AddGold(75);
    p.AddCupPoint(15);
    // This store is opened separately on the same path and shares no memory with the harness. The
    // default of -1 tells a missing key from a stored 0.
    engine::PrefsStore file(engine::PrefsSystem::PathFor(dir.path()));
    EXPECT_EQ(file.GetInt("gold", -1), 75);
    EXPECT_EQ(file.GetInt("cup", -1), 15);
}

TEST(PlayerProfile, RoundTripThroughTheFile) {
    engine::testing::TempDir dir;
    {
        // The inner scope ends this harness before the second one opens the same directory, so the
        // values checked later have passed through the file.
        engine::testing::Harness h(shelltest::OnDisk(dir));
        PlayerProfile& p = *shelltest::MakeGameManager()->PlayerProfile;
        p.Gold = 900;
        p.CupPoint = 44;
        p.LavaModeProfile.Level = 8;
        p.SkarrowProfile.Level = 3;
        p.RezuvPrisonProfile.checkPoint = 4;
        p.RezuvPrisonProfile.weapon = WeaponType::BazookaFruit;
        // Spends one free use, so that one flag must come back false while the untouched
        // CameramanFree comes back true.
        p.ToiletWarProfile.UseFruitHealth();
        p.ColorRunProfiler.Level = 2;
        p.BikeMasterProfile.checkPoint = 2;
        p.TungTungChaseProfile.Level = 5;
        p.Save();
        // Buying also puts the hat on, which is why item 2 is expected as the worn one after the
        // reload. The root save does not cover outfits, hence the separate Save.
        AccessoryUnit* hat = p.ShopProfile.GetProfile(AccessoryType::Hat, 2);
        ASSERT_NE(hat, nullptr);
        p.ShopProfile.PurchaseProcess(*hat);
        p.ShopProfile.Save();
    }
    engine::testing::Harness h(shelltest::OnDisk(dir));
    PlayerProfile& p = *shelltest::MakeGameManager()->PlayerProfile;
    EXPECT_EQ(p.Gold, 900);
    EXPECT_EQ(p.CupPoint, 44);
    EXPECT_EQ(p.LavaModeProfile.Level, 8);
    EXPECT_EQ(p.SkarrowProfile.Level, 3);
    // The prison and bike courses keep their own checkpoints.
    EXPECT_EQ(p.RezuvPrisonProfile.checkPoint, 4);
    EXPECT_EQ(p.BikeMasterProfile.checkPoint, 2);
    EXPECT_EQ(p.RezuvPrisonProfile.weapon, WeaponType::BazookaFruit);
    EXPECT_TRUE(p.ToiletWarProfile.CameramanFree);
    EXPECT_FALSE(p.ToiletWarProfile.FruitHealthFree);
    EXPECT_EQ(p.ColorRunProfiler.Level, 2);
    EXPECT_EQ(p.TungTungChaseProfile.Level, 5);
    ASSERT_NE(p.ShopProfile.GetProfileUsing(AccessoryType::Hat), nullptr);
    EXPECT_EQ(p.ShopProfile.GetProfileUsing(AccessoryType::Hat)->ID, 2);
}

TEST(PlayerProfile, AddGoldRefusesToGoBelowZero) {
    engine::testing::Harness h;
    PlayerProfile& p = *shelltest::MakeGameManager()->PlayerProfile;
    shelltest::Recorder<AddGoldEvent> events;
    // Setting the field directly raises no event and writes nothing, so the checks below see the
    // effect of AddGold alone.
    p.Gold = 30;
    // 30 - 50 would be -20, so the whole change is refused: gold stays at 30, with no event and no
    // save.
    p.AddGold(-50);
    EXPECT_EQ(p.Gold, 30);
    EXPECT_TRUE(events.seen.empty());
    EXPECT_FALSE(Prefs::HasKey("gold"));
    EXPECT_TRUE(h.Logged("Not enough gold"));

    // Spending everything is allowed, since 50 - 50 is 0 and not below it. The event carries the
    // change, -50, rather than the new total.
    p.Gold = 50;
    p.AddGold(-50);
    EXPECT_EQ(p.Gold, 0);
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(events.seen[0].gold, -50);
    EXPECT_EQ(Prefs::GetInt("gold", -1), 0);
}

// The gold and cup events are single objects refilled for every change.
TEST(PlayerProfile, GoldAndCupEventsAreReusedObjects) {
    engine::testing::Harness h;
    PlayerProfile& p = *shelltest::MakeGameManager()->PlayerProfile;
    shelltest::Recorder<AddGoldEvent> gold;
    shelltest::Recorder<AddCupEvent> cups;
    p.AddGold(10);
    p.AddGold(5);
    p.AddCupPoint(0);
    p.AddCupPoint(3);
    ASSERT_EQ(gold.objects.size(), 2u);
    // Both entries point to one object, so the first change now reads as 5 and its 10 is gone. A
    // listener that needs the amount later must copy it while the event is handled.
    EXPECT_EQ(gold.objects[0], gold.objects[1]);
    EXPECT_EQ(gold.objects[0]->gold, 5);
    EXPECT_EQ(p.Gold, 15);
    ASSERT_EQ(cups.seen.size(), 2u); // a change of 0 still raises and saves
    EXPECT_EQ(cups.objects[0], cups.objects[1]);
    EXPECT_EQ(p.CupPoint, 3);
}

TEST(PlayerProfile, GetLevelPerMode) {
    engine::testing::Harness h;
    PlayerProfile& p = *shelltest::MakeGameManager()->PlayerProfile;
    // Each mode gets its own number so that swapped cases cannot pass. The prison and bike modes
    // report their checkpoint as the level, and the types without a level here give 0.
    p.SkarrowProfile.Level = 2;
    p.LavaModeProfile.Level = 3;
    p.RezuvPrisonProfile.checkPoint = 4;
    p.ToiletWarProfile.currentLevel = 5;
    p.ColorRunProfiler.Level = 6;
    p.BikeMasterProfile.checkPoint = 7;
    const std::pair<GameType, int> cases[] = {{GameType::None, 0},       {GameType::Skarrow, 2},
                                              {GameType::LavaMode, 3},   {GameType::WuzzleRezuv, 4},
                                              {GameType::RezuvHaven, 0}, {GameType::ToiletWar, 5},
                                              {GameType::ColorRun, 6},   {GameType::HideAndSeek, 0},
                                              {GameType::BikeMaster, 7}, {GameType::RozaRoviZiZav, 0}};
    for (const auto& [type, level] : cases)
        EXPECT_EQ(p.GetLevel(type), level) << EnumName(type);
}

TEST(PlayerProfile, ToiletWarFreeUsesAreUsedOnce) {
    engine::testing::Harness h;
    PlayerProfile& p = *shelltest::MakeGameManager()->PlayerProfile;
    // The first use returns true, clears the flag and stores it at once; the second finds it
    // cleared and returns false. The fruit has a flag of its own and stays free.
    EXPECT_TRUE(p.ToiletWarProfile.UseCameraMan());
    EXPECT_EQ(Prefs::GetInt("TWCmaMFree", -1), 0);
    EXPECT_FALSE(p.ToiletWarProfile.UseCameraMan());
    EXPECT_TRUE(p.ToiletWarProfile.CheckFruitHealthFree());
}

// Stored values that index tables are range-checked; unreadable ones give their defaults with a line.
TEST(PlayerProfile, OutOfRangeStoredValuesReadAsDefaults) {
    engine::testing::Harness h;
    // These must be in the store before the manager is made, because the profile loads them then.
    // Lava 9 is one above its top level, the ToiletWar and chase levels of 0 are one below their
    // first, and Skarrow's -2 is below 0.
    Prefs::SetInt("lvm_lv", 9); // there are eight lava maps
    Prefs::SetInt("wa", 17);
    Prefs::SetInt("TWLevel", 0);
    Prefs::SetInt("sk_lv", -2);
    Prefs::SetInt("level", 0); // chase maps count from 1
    Prefs::SetInt("last_played_map_index", 6);
    Prefs::SetString("unlocked_monsters", "3,,x,1,99");
    PlayerProfile& p = *shelltest::MakeGameManager()->PlayerProfile;
    EXPECT_EQ(p.LavaModeProfile.Level, 1);
    EXPECT_EQ(p.RezuvPrisonProfile.weapon, WeaponType::None);
    EXPECT_EQ(p.ToiletWarProfile.currentLevel, 1);
    EXPECT_EQ(p.SkarrowProfile.Level, 0);
    EXPECT_EQ(p.TungTungChaseProfile.Level, 1);
    EXPECT_EQ(p.TungTungChaseProfile.LastPlayedMapIndex, -1);
    // Unparsable pieces and numbers that are no monster are left out; the starter joins and is saved.
    EXPECT_EQ(p.TungTungChaseProfile.UnlockedMonsters,
              (std::vector<MonsterType>{MonsterType::CHIMPANZINIBANANINI, MonsterType::RozaRoviZizav,
                                        MonsterType::TralaleloTralala}));
    // The cleaned list has replaced 3,,x,1,99 without a call to Save. The readable numbers keep
    // their stored order and the starter goes to the end.
    EXPECT_EQ(Prefs::GetString("unlocked_monsters"), "3,1,0");
    EXPECT_TRUE(h.Logged("Stored lvm_lv = 9 is out of range", engine::LogLevel::Error));
    EXPECT_TRUE(h.Logged("Stored unlocked monster 99 is not a monster", engine::LogLevel::Error));
}

TEST(PlayerProfile, ChaseTargetIsTheFirstLockedLegendaryUnlessAStoredOneIsStillLocked) {
    // Fills the monster table while the manager is being set up, because the chase profile picks
    // its target from that table as it loads.
    const auto roster = [](GameManager& gm) {
        auto row = [](MonsterType m, int time, RarityType r) {
            RawMonsterData d;
            d.MonsterType = m;
            d.Time = time;
            d.RarityType = r;
            return d;
        };
        // The Epic row has the shortest time, so it would win if rarity were ignored. Among the
        // Legendary rows the shortest time comes first, which puts jax last.
        gm.rawMonsterData.rawMonsterDatas = {
            row(MonsterType::jax, 90, RarityType::Legendary), row(MonsterType::ZK, 30, RarityType::Legendary),
            row(MonsterType::man, 30, RarityType::Legendary), row(MonsterType::pomni, 10, RarityType::Epic)};
    };
    {
        engine::testing::Harness h;
        // Equal times go by monster number: man (14) before ZK (23).
        EXPECT_EQ(shelltest::MakeGameManager(roster)->PlayerProfile->TungTungChaseProfile.NextMonsterToUnlock,
                  MonsterType::man);
    }
    {
        engine::testing::Harness h;
        // By time jax would be the last choice, so getting it back shows that the stored target
        // was kept.
        Prefs::SetInt("next_monster_to_unlock", int(MonsterType::jax));
        EXPECT_EQ(shelltest::MakeGameManager(roster)->PlayerProfile->TungTungChaseProfile.NextMonsterToUnlock,
                  MonsterType::jax);
    }
    {
        engine::testing::Harness h;
        Prefs::SetInt("next_monster_to_unlock", int(MonsterType::pomni)); // not Legendary
        // Number 14 is man, so it is already unlocked. With the stored target rejected, the choice
        // is between ZK at 30 and jax at 90, and the shorter time wins.
        Prefs::SetString("unlocked_monsters", "0,14");
        EXPECT_EQ(shelltest::MakeGameManager(roster)->PlayerProfile->TungTungChaseProfile.NextMonsterToUnlock,
                  MonsterType::ZK);
    }
}
