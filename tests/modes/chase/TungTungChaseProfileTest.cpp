/*
 * Checks how the chase profile chooses, moves on and saves the next monster to unlock. Most cases
 * use a five-row roster built in memory: stored preferences are written first, a profile is built
 * from them or its unlock methods are called, and then the object's fields and the stored values
 * are both read back. The last case goes through a running chase world instead, to see that an
 * unlock in the manager's profile reaches the map of the round.
 */
#include "ChaseFixture.h"

#include "shell/datas/RawMonsterDataData.h"
#include "shell/profiles/TungTungChaseProfile.h"

#include "framework/lib/PrefsUtils.h"

#include <gtest/gtest.h>

using framework::PrefsUtils;
using shell::MonsterType;
using shell::RarityType;
using shell::TungTungChaseProfile;
using Keys = TungTungChaseProfile::ChaseProfileKeys;

namespace {

shell::RawMonsterData Row(MonsterType type, int time, RarityType rarity) {
    shell::RawMonsterData r;
    r.MonsterType = type;
    r.Time = time;
    r.RarityType = rarity;
    return r;
}

// Legendary: LiriliLarila 60, AngryTOVRA 120, clowny 120 (ties by number: AngryTOVRA first).
struct Profile : ::testing::Test {
    engine::testing::Harness h;
    shell::RawMonsterDataData roster;
    void SetUp() override {
        // clowny stands before AngryTOVRA although both take 120, so taking the first row in list
        // order would give a different target from the tie rule. The Rare and Epic rows have lower
        // times than any Legendary one, so a choice that ignored rarity would show up as well.
        roster.rawMonsterDatas = {Row(MonsterType::TralaleloTralala, 0, RarityType::Rare),
                                  Row(MonsterType::clowny, 120, RarityType::Legendary),
                                  Row(MonsterType::AngryTOVRA, 120, RarityType::Legendary),
                                  Row(MonsterType::LiriliLarila, 60, RarityType::Legendary),
                                  Row(MonsterType::RozaRoviZizav, 30, RarityType::Epic)};
    }
};

TEST_F(Profile, TheTargetIsAStoredLockedLegendaryElseTheFirstByTimeThenNumber) {
    struct Case {
        int stored;
        const char* unlocked;
        MonsterType target;
    } cases[] = {
        {-1, "", MonsterType::LiriliLarila},
        {static_cast<int>(MonsterType::clowny), "", MonsterType::clowny},              // kept though later
        {static_cast<int>(MonsterType::RozaRoviZizav), "", MonsterType::LiriliLarila}, // not Legendary
        {99, "", MonsterType::LiriliLarila},                                           // not a monster
        {static_cast<int>(MonsterType::LiriliLarila), "0,4", MonsterType::AngryTOVRA}, // unlocked: next
        {static_cast<int>(MonsterType::clowny), "0,4,8,12", MonsterType::clowny},      // all unlocked: kept
    };
    for (const Case& c : cases) {
        // Both keys are written before the profile is built, because the target is expected right
        // after construction with no further call. Each pass overwrites both, so no case inherits
        // the one before.
        PrefsUtils::SetInt(Keys::NEXT_MONSTER_TO_UNLOCK, c.stored);
        PrefsUtils::SetString(Keys::UNLOCKED_MONSTERS, c.unlocked);
        const TungTungChaseProfile p(roster);
        EXPECT_EQ(p.NextMonsterToUnlock, c.target) << c.stored << " / " << c.unlocked;
    }
}

TEST_F(Profile, UnlockingMovesTheTargetOnAndBanksZeroAndARepeatChangesNothing) {
    TungTungChaseProfile p(roster);
    // Progress is held between 0 and the given maximum: -5 is saved as 0, and 75 of 60 as 60. The
    // -1 default in the reads tells a missing key from a saved 0.
    p.UpdateUnlockProgress(-5, 60);
    EXPECT_EQ(PrefsUtils::GetFloat(Keys::UNLOCK_PROGRESS, -1), 0);
    p.UpdateUnlockProgress(75, 60);
    EXPECT_EQ(PrefsUtils::GetFloat(Keys::UNLOCK_PROGRESS, -1), 60);
    p.UnlockMonster(MonsterType::LiriliLarila);
    EXPECT_EQ(PrefsUtils::GetString(Keys::UNLOCKED_MONSTERS, ""), "0,4");
    EXPECT_EQ(p.NextMonsterToUnlock, MonsterType::AngryTOVRA);
    EXPECT_EQ(PrefsUtils::GetInt(Keys::NEXT_MONSTER_TO_UNLOCK, -1),
              static_cast<int>(MonsterType::AngryTOVRA));
    EXPECT_EQ(p.UnlockProgress, 0);
    // The 12 serves as a marker that lives only in the field. A repeated unlock that reset
    // progress would turn it into 0, and one that saved would turn the stored 0 into 12.
    p.UnlockProgress = 12; // not saved
    p.UnlockMonster(MonsterType::LiriliLarila);
    EXPECT_EQ(p.UnlockProgress, 12);
    EXPECT_EQ(PrefsUtils::GetFloat(Keys::UNLOCK_PROGRESS, -1), 0);
    EXPECT_EQ(p.UnlockedMonsters.size(), 2u);
    p.MarkChaseModePopupSeen();
    EXPECT_EQ(PrefsUtils::GetInt(Keys::HAS_SEEN_CHASE_MODE_POPUP, 0), 1);
    p.ResetUnlockProgress();
    EXPECT_EQ(PrefsUtils::GetFloat(Keys::UNLOCK_PROGRESS, -1), 0);
}

class ProfileInRound : public chasetest::ChaseWorld {};

TEST_F(ProfileInRound, ANewUnlockBecomesTheRunningRoundsNextMonster) {
    ASSERT_TRUE(Enter(1));
    // The round has to be running first, so that there is a map to receive the change, and the
    // unlock is made on the manager's own profile. The map gets the monster just unlocked, not the
    // target that follows it.
    gm->PlayerProfile->TungTungChaseProfile.UnlockMonster(MonsterType::LiriliLarila);
    ASSERT_TRUE(Map()->forcedMonsterType.has_value());
    EXPECT_EQ(*Map()->forcedMonsterType, MonsterType::LiriliLarila);
}

} // namespace
