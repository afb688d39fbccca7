#pragma once
#include "shell/datas/MonsterType.h"

#include <string>
#include <vector>

namespace shell {

class RawMonsterDataData;

// The chase mode's save: unlocked monsters, the next unlock target and the seconds banked toward it, the
// map played last and two one-shot flags. The unlock rules that change it belong to the chase mode.
class TungTungChaseProfile {
public:
    struct ChaseProfileKeys {
        static constexpr const char* FREE_BOOSTER = "f_b";
        static constexpr const char* UNLOCKED_MONSTERS = "unlocked_monsters";
        static constexpr const char* NEXT_MONSTER_TO_UNLOCK = "next_monster_to_unlock";
        static constexpr const char* UNLOCK_PROGRESS = "unlock_progress";
        static constexpr const char* Level = "level";
        static constexpr const char* HAS_SEEN_CHASE_MODE_POPUP = "has_seen_chase_mode_popup";
        static constexpr const char* LAST_PLAYED_MAP_INDEX = "last_played_map_index";
    };
    static constexpr int kMapCount = 5; // "TTH_Map1" .. "TTH_Map5"

    // Loads every key; the roster decides the unlock target and must outlive the profile.
    explicit TungTungChaseProfile(const RawMonsterDataData& roster);

    // Writes the seven keys in field order, then flushes the store.
    void Save() const;
    // Keeps a stored target that is a locked Legendary monster of the roster; otherwise the first locked
    // Legendary monster by required time (ties by number); when all are unlocked the target stays.
    void InitializeNextMonsterToUnlock();
    // Adds the monster (a repeat changes nothing), chooses the next target, banks 0 seconds and saves; a
    // running round takes the monster as its next forced one.
    void UnlockMonster(MonsterType monsterType);
    // Banks `newProgress` clamped to 0..requiredTime, and saves.
    void UpdateUnlockProgress(float newProgress, float requiredTime);
    void MarkChaseModePopupSeen();
    void ResetUnlockProgress();

    bool IsFreeBooster = false;
    std::vector<MonsterType> UnlockedMonsters;
    MonsterType NextMonsterToUnlock = MonsterType::TralaleloTralala;
    float UnlockProgress = 0;
    int Level = 1;
    bool HasSeenChaseModePopup = false;
    int LastPlayedMapIndex = -1;

private:
    void LoadUnlockedMonsters();
    void SaveUnlockedMonsters() const;
    // A stored progress outside 0..the target's time (or not a number) is reported and reads as 0.
    void CheckUnlockProgress();
    bool IsUnlocked(MonsterType type) const;

    const RawMonsterDataData& roster_;
};

} // namespace shell
