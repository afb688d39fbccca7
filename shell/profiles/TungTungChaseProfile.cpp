/*
 * Loads the chase progress from the store, repairs values that are out of range, and writes the
 * whole set back on each change. Loading runs in a fixed order: the unlocked list decides which
 * monster can be the next target, and the target's time limits the banked progress. Unlocking a
 * monster goes through the same target choice, which starts from the stored target and falls back
 * to the roster's Legendary monsters.
 */
#include "shell/profiles/TungTungChaseProfile.h"

#include "shell/datas/RawMonsterDataData.h"
#include "shell/manager/ModeLinks.h"
#include "shell/profiles/PrefsListExtension.h"
#include "shell/profiles/StoredInt.h"

#include "framework/lib/PrefsUtils.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace shell {

using framework::PrefsUtils;
using Keys = TungTungChaseProfile::ChaseProfileKeys;

TungTungChaseProfile::TungTungChaseProfile(const RawMonsterDataData& roster) : roster_(roster) {
    IsFreeBooster = PrefsUtils::GetBool(Keys::FREE_BOOSTER, false);
    LoadUnlockedMonsters();
    UnlockProgress = PrefsUtils::GetFloat(Keys::UNLOCK_PROGRESS, 0);
    Level = GetStoredIntInRange(Keys::Level, 1, 1, kMapCount);
    HasSeenChaseModePopup = PrefsUtils::GetBool(Keys::HAS_SEEN_CHASE_MODE_POPUP, false);
    LastPlayedMapIndex = PrefsUtils::GetInt(Keys::LAST_PLAYED_MAP_INDEX, -1);
    // -1 is the default and Save writes it back, so it passes without a report;
    // GetStoredIntInRange with 1..5 would report it on each load. A stored 0 or 6 is reported and
    // becomes -1.
    if (LastPlayedMapIndex != -1 && (LastPlayedMapIndex < 1 || LastPlayedMapIndex > kMapCount)) {
        engine::Debug::LogProblem("Stored {0} = {1} is not a map; using -1", Keys::LAST_PLAYED_MAP_INDEX,
                                  LastPlayedMapIndex);
        LastPlayedMapIndex = -1;
    }
    // The starter joins the list before the target is chosen, so it cannot be picked as the next
    // unlock.
    const bool addedStarter = !IsUnlocked(MonsterType::TralaleloTralala);
    if (addedStarter) UnlockedMonsters.push_back(MonsterType::TralaleloTralala);
    InitializeNextMonsterToUnlock();
    CheckUnlockProgress();
    // Saved only once target and progress are settled, because Save writes every key. Without a
    // new starter, values repaired above stay in memory until the next Save.
    if (addedStarter) Save();
}

void TungTungChaseProfile::CheckUnlockProgress() {
    const RawMonsterData* row = roster_.Find(NextMonsterToUnlock);
    // A target missing from the roster, or one with a negative time, gives a limit of 0, so only a
    // progress of 0 passes. With a time of 60, a stored 75 becomes 0, not 60.
    const float limit = row ? std::max(0.f, static_cast<float>(row->Time)) : 0.f;
    // Negated so that NaN fails too.
    if (!(UnlockProgress >= 0.f && UnlockProgress <= limit)) {
        engine::Debug::LogProblem("Stored {0} = {1} is out of range [0, {2}]; using 0", Keys::UNLOCK_PROGRESS,
                                  UnlockProgress, limit);
        UnlockProgress = 0;
    }
}

bool TungTungChaseProfile::IsUnlocked(MonsterType type) const {
    return std::find(UnlockedMonsters.begin(), UnlockedMonsters.end(), type) != UnlockedMonsters.end();
}

void TungTungChaseProfile::LoadUnlockedMonsters() {
    UnlockedMonsters.clear();
    const std::string text = PrefsUtils::GetString(Keys::UNLOCKED_MONSTERS, "");
    if (text.empty()) return;
    PrefsListExtension::Split(
        text,
        [&](int number) {
            // The numbers index the roster, the icons and the pool's monsters.
            if (EnumInRange<MonsterType>(number))
                UnlockedMonsters.push_back(static_cast<MonsterType>(number));
            else
                engine::Debug::LogProblem("Stored unlocked monster {0} is not a monster; skipped", number);
        },
        [](std::string_view) {});
}

void TungTungChaseProfile::SaveUnlockedMonsters() const {
    // Monsters are stored by their enum numbers, so renumbering MonsterType would change what
    // existing saves mean.
    std::vector<int> numbers;
    numbers.reserve(UnlockedMonsters.size());
    for (const MonsterType m : UnlockedMonsters)
        numbers.push_back(static_cast<int>(m));
    PrefsUtils::SetString(Keys::UNLOCKED_MONSTERS, PrefsListExtension::Format(numbers));
}

void TungTungChaseProfile::InitializeNextMonsterToUnlock() {
    // Reads the store and not the member: a target changed only in memory gives way to a valid
    // stored one.
    const int stored = PrefsUtils::GetInt(Keys::NEXT_MONSTER_TO_UNLOCK, -1);
    // The default -1 is no monster either, so HasKey tells a fresh save, which is normal, from a
    // bad stored value, which is reported.
    if (!EnumInRange<MonsterType>(stored) && PrefsUtils::HasKey(Keys::NEXT_MONSTER_TO_UNLOCK))
        engine::Debug::LogProblem("Stored {0} = {1} is not a monster; choosing the next one",
                                  Keys::NEXT_MONSTER_TO_UNLOCK, stored);
    if (EnumInRange<MonsterType>(stored)) {
        NextMonsterToUnlock = static_cast<MonsterType>(stored);
        const RawMonsterData* row = roster_.Find(NextMonsterToUnlock);
        // The member keeps the stored target even when this test fails, so it stays if the search
        // below finds no locked Legendary monster.
        if (row && !IsUnlocked(NextMonsterToUnlock) && row->RarityType == RarityType::Legendary) return;
    }
    std::vector<const RawMonsterData*> legendary;
    for (const RawMonsterData& r : roster_.rawMonsterDatas)
        if (r.RarityType == RarityType::Legendary) legendary.push_back(&r);
    // Times 120, 60 and 60 for monsters 4, 9 and 2 give the order 2, 9, 4.
    std::stable_sort(legendary.begin(), legendary.end(),
                     [](const RawMonsterData* a, const RawMonsterData* b) {
                         return a->Time != b->Time ? a->Time < b->Time : a->MonsterType < b->MonsterType;
                     });
    for (const RawMonsterData* r : legendary)
        if (!IsUnlocked(r->MonsterType)) {
            NextMonsterToUnlock = r->MonsterType;
            return;
        }
}

void TungTungChaseProfile::UnlockMonster(MonsterType monsterType) {
    if (IsUnlocked(monsterType)) {
        engine::Debug::Log("TungTungChaseProfile: {0} is already unlocked",
                           std::string(EnumName(monsterType)));
        return;
    }
    // Added before the target is chosen; otherwise the monster just unlocked would still count as
    // locked and could remain the target.
    UnlockedMonsters.push_back(monsterType);
    InitializeNextMonsterToUnlock();
    UnlockProgress = 0;
    Save();
    // Reached only for a new unlock, since a repeat has returned above, and only after the save.
    ModeLinks::Chase().SetNextGameMonster(monsterType);
}

void TungTungChaseProfile::UpdateUnlockProgress(float newProgress, float requiredTime) {
    // A negative requiredTime is raised to 0 because std::clamp needs its upper bound not below
    // the lower one. A progress of 75 against 60 banks 60.
    UnlockProgress = std::clamp(newProgress, 0.f, std::max(0.f, requiredTime));
    Save();
}

void TungTungChaseProfile::MarkChaseModePopupSeen() {
    HasSeenChaseModePopup = true;
    Save();
}

void TungTungChaseProfile::ResetUnlockProgress() {
    UnlockProgress = 0;
    Save();
}

void TungTungChaseProfile::Save() const {
    // Flags go out as the ints 1 and 0 but are loaded through GetBool, so the two forms have to
    // stay compatible.
    PrefsUtils::SetInt(Keys::FREE_BOOSTER, IsFreeBooster ? 1 : 0);
    SaveUnlockedMonsters();
    PrefsUtils::SetInt(Keys::NEXT_MONSTER_TO_UNLOCK, static_cast<int>(NextMonsterToUnlock));
    PrefsUtils::SetFloat(Keys::UNLOCK_PROGRESS, UnlockProgress);
    PrefsUtils::SetInt(Keys::Level, Level);
    PrefsUtils::SetInt(Keys::HAS_SEEN_CHASE_MODE_POPUP, HasSeenChaseModePopup ? 1 : 0);
    PrefsUtils::SetInt(Keys::LAST_PLAYED_MAP_INDEX, LastPlayedMapIndex);
    PrefsUtils::Save();
}

} // namespace shell
