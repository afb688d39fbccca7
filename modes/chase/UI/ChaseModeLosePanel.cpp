/*
 * Banks a finished chase round's seconds toward the next monster unlock and plays the results on
 * screen. ShowLosePanel is the way in: SetInfo refreshes the pointers and the target time, then a
 * coroutine saves the new progress, counts the time up, unlocks the target if it is due and ends
 * with the cups. The steps share the profile's UnlockProgress, NextMonsterToUnlock and
 * UnlockedMonsters; nextMonsterUnlockTime is a cached copy that goes stale when the target
 * changes. A fresh unlock is also handed to the map controller as the forced monster, which
 * OnReplay needs before it unloads the scene.
 */
#include "modes/chase/UI/ChaseModeLosePanel.h"

#include "modes/chase/MapTungTungController.h"
#include "modes/chase/UI/ChaseModeMonsterPanel.h"

#include "shell/datas/BuildConstants.h"
#include "shell/datas/RawMonsterDataData.h"
#include "shell/datas/SpriteCollection.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/profiles/TungTungChaseProfile.h"
#include "shell/ui/PanelSteps.h"
#include "shell/ui/SettingPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>

namespace chase {
namespace {

// The Legendary rows in unlock order: by time, then by monster number.
std::vector<const shell::RawMonsterData*> LegendaryInOrder(const shell::RawMonsterDataData& rows) {
    // The result points into rows, so it is valid only while that table stays unchanged. Rows of
    // 60 s for monster 5, 60 s for monster 3 and 30 s for monster 9 come out as 9, 3, 5.
    std::vector<const shell::RawMonsterData*> out;
    for (const shell::RawMonsterData& row : rows.rawMonsterDatas)
        if (row.RarityType == shell::RarityType::Legendary) out.push_back(&row);
    std::stable_sort(
        out.begin(), out.end(), [](const shell::RawMonsterData* a, const shell::RawMonsterData* b) {
            return a->Time != b->Time ? a->Time < b->Time
                                      : static_cast<int>(a->MonsterType) < static_cast<int>(b->MonsterType);
        });
    return out;
}

std::string PlacementFor(const char* prefix) {
    return prefix + std::string(shell::EnumName(shell::PanelSteps::RunningGameType()));
}

} // namespace

// --- a milestone card

void ChaseModeLosePanelItem::SetInfo(const shell::RawMonsterData& monsterData,
                                     const shell::SpriteCollection* spriteCollection, bool, bool) {
    if (txName) txName->SetText(monsterData.Name);
    if (txlvL) txlvL->SetText(monsterData.level);
    if (txDifficulty) txDifficulty->SetText(monsterData.Difficulty);
    if (!img) return;
    const shell::SpriteRef icon =
        spriteCollection ? spriteCollection->GetSprite(monsterData.MonsterType) : shell::SpriteRef();
    // Without a collection the icon is a default SpriteRef, which still replaces the picture of
    // the monster shown before.
    img->SetSprite(std::string_view(icon));
    img->SetColor(engine::Color::white());
    img->gameObject()->SetActive(false);
    img->gameObject()->SetActive(true);
}

// --- the panel

float ChaseModeLosePanel::Fill(float progress, float required) {
    // Written as a negation so that a NaN requirement lands here too, and zero never reaches the
    // division. Fill(30, 120) is 0.25, Fill(0, 0) is 1 and Fill(-5, 0) is 0.
    if (!(required > 0)) return progress >= required ? 1.f : 0.f;
    return std::clamp(progress / required, 0.f, 1.f);
}

void ChaseModeLosePanel::OnEnable() {
    // Later enables skip this; SetInfo takes the references again anyway, so a manager absent at
    // the first enable is still picked up.
    if (taken_) return;
    taken_ = true;
    TakeReferences();
}

void ChaseModeLosePanel::TakeReferences() {
    const auto manager = shell::GameManager::Instance();
    // Without a manager the pointers keep their earlier values. They point into the manager's own
    // data, so they must not be used after it is gone.
    if (!manager) return;
    profile = manager->PlayerProfile ? &manager->PlayerProfile->TungTungChaseProfile : nullptr;
    monsterData = &manager->rawMonsterData;
    // A collection that is already set wins over the manager's.
    if (!spriteCollection) spriteCollection = &manager->SpriteCollection;
}

void ChaseModeLosePanel::SetInfo() {
    TakeReferences();
    CalculateNextMonsterUnlockTime();
    UpdateMilestoneItems(0);
}

void ChaseModeLosePanel::ShowLosePanel(float totalTimePlayed) {
    // Must come before the coroutine, which gives up without a profile and copies
    // nextMonsterUnlockTime as its target.
    SetInfo();
    Show();
    StartCoroutine(ShowLosePanelSequence(totalTimePlayed));
}

void ChaseModeLosePanel::CalculateNextMonsterUnlockTime() {
    const shell::RawMonsterData* row =
        profile && monsterData ? monsterData->Find(profile->NextMonsterToUnlock) : nullptr;
    // No row means 0, which makes the sequence hold the banked progress at 0 and treat the unlock
    // as due.
    nextMonsterUnlockTime = row ? static_cast<float>(row->Time) : 0;
}

void ChaseModeLosePanel::SetFill(float fill) {
    if (progressBar) progressBar->SetFillAmount(fill);
}

engine::IEnumerator ChaseModeLosePanel::ShowLosePanelSequence(float totalTimePlayed) {
    // Without a profile there is no count-up and no cups either.
    if (!profile) co_return;
    const float T = totalTimePlayed;
    float R = nextMonsterUnlockTime;
    // Progress is capped at the target, so surplus seconds are dropped: 90 banked plus 30 played
    // against 100 gives 100. Saving before the first wait keeps the seconds even if the animation
    // is cut short.
    profile->UnlockProgress = std::clamp(profile->UnlockProgress + T, 0.f, std::max(R, 0.f));
    profile->Save();
    // ProgressBar is the object hidden here, progressBar the image filled below; the names differ
    // only in case. The count-up goes on behind the hidden bar.
    if (monsterData && static_cast<int>(profile->UnlockedMonsters.size()) >= kUnlockedBarLimit) {
        if (ProgressBar) ProgressBar->SetActive(false);
        UpdateMilestoneItems(T);
    }
    float a = 0;
    // The bar's starting point, worked back from the capped value so that it ends on the banked
    // progress. 30 banked plus 20 played runs from 30 to 50; the capped case of 90 plus 30 against
    // 100 runs from 70 to 100, not from 90.
    const float B = profile->UnlockProgress - T;
    const bool due = profile->UnlockProgress >= R;
    while (a < T) {
        // The step scales with T, so a long round counts up as quickly as a short one: 60 s at a
        // frame time of 0.02 s advances 2.4 per frame, about 25 frames. The cap lands a exactly on
        // T, which ends the loop.
        a = std::min(a + engine::Time::deltaTime() * T / kCountUpSeconds, T);
        if (progressBar) {
            const float fill = Fill(B + a, R);
            SetFill(fill);
            // A due unlock fills the bar in the frame the count-up ends, whatever the rounding of B + a.
            if (fill >= 1 || (due && (a >= R - B || a >= T))) {
                SetFill(1);
                ProcessMonsterUnlock(profile->UnlockProgress);
                profile->Save();
                CalculateNextMonsterUnlockTime();
                // R is a local copy; without the reload the closing Fill would measure the new
                // target's progress against the old target's time.
                R = nextMonsterUnlockTime;
                SetFill(0);
                UpdateTimeToNextUnlock(0);
                UpdateMilestoneItems(T);
                // Leaves before the time text is written for this frame; the final
                // DisplayTimePlayed below sets it to T.
                break;
            }
        }
        DisplayTimePlayed(a);
        co_await engine::NextFrame;
    }
    // Short of the target, ProcessMonsterUnlock stops at its threshold check and only saves; the
    // cards are then drawn again.
    if (!due) {
        ProcessMonsterUnlock(profile->UnlockProgress);
        profile->Save();
        UpdateMilestoneItems(T);
    }
    DisplayTimePlayed(T);
    // After an unlock the progress is back at 0 and the bar is empty, unless no next row exists:
    // then R is 0 and Fill(0, 0) shows it full.
    SetFill(Fill(profile->UnlockProgress, R));
    UpdateTimeToNextUnlock(0);
    AwardCupsForSurvivalTime(T);
}

void ChaseModeLosePanel::ProcessMonsterUnlock(float totalProgress) {
    if (!monsterData) {
        engine::Debug::LogError("monsterData is null!");
        return;
    }
    if (!profile) return;
    const shell::RawMonsterData* row = monsterData->Find(profile->NextMonsterToUnlock);
    if (!row) {
        engine::Debug::LogError("No RawMonsterData found for MonsterType: {0}",
                                std::string(shell::EnumName(profile->NextMonsterToUnlock)));
        // The stored target has no row in the table, so the profile picks a new one and the lookup
        // is tried once more before giving up.
        profile->InitializeNextMonsterToUnlock();
        row = monsterData->Find(profile->NextMonsterToUnlock);
        if (!row) {
            engine::Debug::LogError("Failed to find valid next monster data after reinitialization!");
            return;
        }
    }
    if (totalProgress < static_cast<float>(row->Time)) {
        profile->Save();
        return;
    }
    // Copied before the profile is told of the unlock, so the forced monster below is the one just
    // earned even if that call moves NextMonsterToUnlock on.
    const MonsterType monster = profile->NextMonsterToUnlock;
    const int time = row->Time;
    profile->UnlockMonster(monster);
    // The controller keeps a single forced monster, so this replaces one set earlier. It has to
    // happen while the map is still loaded.
    if (const auto map = MapTungTungController::Instance())
        map->SetNextGameMonster(monster);
    else
        engine::Debug::LogWarning("MapTungTungController.Instance is null, cannot set forced monster.");
    // For any time of 0 or more this is 0, for example min(0, 300), so the next target starts from
    // nothing.
    profile->UnlockProgress = static_cast<float>(std::min(0, time));
    profile->Save();
    CalculateNextMonsterUnlockTime();
    SetFill(0);
}

void ChaseModeLosePanel::UpdateMilestoneItems(float) {
    if (!monsterData || !profile) return;
    const std::vector<const shell::RawMonsterData*> legendary = LegendaryInOrder(*monsterData);
    // The code below indexes slots 0 to 2 directly, so another count leaves the cards as they are.
    if (milestoneItems.size() != 3) {
        engine::Debug::LogError("ChaseModeLosePanel requires exactly 3 milestone items!");
        return;
    }
    for (std::size_t i = 0; i < milestoneItems.size(); ++i) {
        if (!milestoneItems[i]) {
            engine::Debug::LogError("Milestone item at index {0} is null!", i);
            continue;
        }
        // Starts from a clean state: the second and third cards go dark and come back only if a
        // row is found for them, so no card from an earlier call stays visible.
        milestoneItems[i]->gameObject()->SetActive(i == 0 && !profile->UnlockedMonsters.empty());
    }
    const auto find = [&legendary](MonsterType t) {
        return std::find_if(legendary.begin(), legendary.end(),
                            [t](const shell::RawMonsterData* r) { return r->MonsterType == t; });
    };
    ChaseModeLosePanelItem* first = milestoneItems[0].get();
    // The last entry of UnlockedMonsters counts as the most recent unlock, so the list must keep
    // its unlock order. With A, B, C, D in order, A unlocked last and B next, the cards show A, B
    // and C.
    if (profile->UnlockedMonsters.empty()) {
        engine::Debug::Log("No unlocked monsters found, Item 1 remains default.");
    } else if (const auto it = find(profile->UnlockedMonsters.back()); it != legendary.end()) {
        if (first) first->SetInfo(**it, spriteCollection, true, false);
    } else {
        engine::Debug::Log("No matching data for recent unlocked monster {0}",
                           std::string(shell::EnumName(profile->UnlockedMonsters.back())));
    }
    const auto next = find(profile->NextMonsterToUnlock);
    if (next == legendary.end()) {
        engine::Debug::LogWarning("No next monster to unlock found!");
        return;
    }
    if (ChaseModeLosePanelItem* second = milestoneItems[1].get()) {
        second->gameObject()->SetActive(true);
        second->SetInfo(**next, spriteCollection, false, true);
    }
    // Stepping past next is valid because the end case has already returned; the last Legendary
    // row simply has no follower.
    if (next + 1 == legendary.end()) {
        engine::Debug::LogWarning("No future monster found for Item 3!");
        return;
    }
    if (ChaseModeLosePanelItem* third = milestoneItems[2].get()) {
        third->gameObject()->SetActive(true);
        third->SetInfo(**(next + 1), spriteCollection, false, false);
    }
}

void ChaseModeLosePanel::UpdateTimeToNextUnlock(float additionalTime) {
    if (!timeToNextUnlockText || !profile) return;
    if (!monsterData || monsterData->rawMonsterDatas.size() == profile->UnlockedMonsters.size()) {
        timeToNextUnlockText->SetText("All monsters unlocked!");
        return;
    }
    const shell::RawMonsterData* row = monsterData->Find(profile->NextMonsterToUnlock);
    if (!row) {
        engine::Debug::LogWarning("No data for next monster: {0}",
                                  std::string(shell::EnumName(profile->NextMonsterToUnlock)));
        timeToNextUnlockText->SetText("Invalid monster data!");
        return;
    }
    // Rounded down so the text does not reach the target early: 59.9 of 120 reads "59 / 120".
    timeToNextUnlockText->SetText(fmt::format(
        "{0} / {1}", static_cast<int>(std::floor(profile->UnlockProgress + additionalTime)), row->Time));
}

void ChaseModeLosePanel::DisplayTimePlayed(float timePlayed) {
    if (!timePlayedText) return;
    timePlayedText->SetText(fmt::format("<color=red><size=120%>{0}</size></color>\n<size=80%>seconds</size>",
                                        static_cast<int>(std::floor(timePlayed))));
}

// The cups are booked when their fly-in ends, which plays for 0 cups too.
void ChaseModeLosePanel::AwardCupsForSurvivalTime(float timePlayed) {
    // Only full tens pay: 47.5 s gives 4 cups, 9.9 s gives 0.
    const int cups = static_cast<int>(std::floor(timePlayed / 10));
    if (const auto manager = shell::GameManager::Instance()) manager->AddCupFx(cups);
}

void ChaseModeLosePanel::OnHome() {
    // Nothing here waits for the ad; the steps below run as soon as the call returns.
    shell::PanelSteps::ShowAd(framework::AdsType::Interstitial, {}, PlacementFor("Go_Home"));
    if (const auto ui = shell::UIManager::Instance(); ui && ui->SettingPanel) ui->SettingPanel->OnHome();
    Hide();
}

// The map and its controller stay until the unload ends: the roster's shuffle reads the forced monster.
void ChaseModeLosePanel::OnReplay() {
    shell::PanelSteps::ShowAd(framework::AdsType::Interstitial, {}, PlacementFor("Next_Level"));
    Hide();
    const auto controller = shell::GameController::Instance();
    if (controller && controller->chaseModePlayer)
        controller->chaseModePlayer->gameObject()->SetActive(false);
    const auto ui = shell::UIManager::Instance();
    if (auto* roster = ui ? dynamic_cast<ChaseModeMonsterPanel*>(ui->chaseModeMonsterPanel.get()) : nullptr)
        roster->SetInfo();
    // The scene is found by number, so Level must still be that of the map being left. Without a
    // profile, map 1 is assumed.
    const int level = profile ? profile->Level : 1;
    shell::PanelSteps::UnloadScene(std::string(shell::BuildConstants::Scenes::kChaseMapPrefix) +
                                   std::to_string(level));
}

void ChaseModeLosePanel::UnlockMonster(MonsterType monsterType) {
    if (!profile || !monsterData || !monsterData->Find(monsterType)) return;
    // A duplicate would distort the list's length, which decides when the bar is hidden and when
    // everything counts as unlocked.
    if (std::find(profile->UnlockedMonsters.begin(), profile->UnlockedMonsters.end(), monsterType) !=
        profile->UnlockedMonsters.end()) {
        engine::Debug::Log("ChaseModeLosePanel: {0} is unlocked already",
                           std::string(shell::EnumName(monsterType)));
        return;
    }
    profile->UnlockedMonsters.push_back(monsterType);
    profile->Save();
    // A new target is chosen only if the current one was just unlocked; unlocking another monster
    // leaves the target alone.
    if (profile->NextMonsterToUnlock == monsterType) {
        profile->InitializeNextMonsterToUnlock();
        profile->Save();
    }
    CalculateNextMonsterUnlockTime();
    SetFill(0);
    UpdateMilestoneItems(0);
}

} // namespace chase
