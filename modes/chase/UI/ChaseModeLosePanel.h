#pragma once
#include "shell/datas/MonsterType.h"

#include "framework/ui/BaseUI.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace shell {
class RawMonsterDataData;
struct RawMonsterData;
class SpriteCollection;
class TungTungChaseProfile;
} // namespace shell

namespace chase {

using shell::MonsterType;

// One milestone card of the results: a Legendary monster's picture, name, level and difficulty.
class ChaseModeLosePanelItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> txName, txlvL, txDifficulty;

    void SetInfo(const shell::RawMonsterData& monsterData, const shell::SpriteCollection* spriteCollection,
                 bool isUnlocked, bool isNextToUnlock);
};

// The chase results (UIManager.chaseModeLosePanel), 2 s after the catch: banks the round's seconds toward
// the next Legendary unlock while the survival time counts up, unlocks it when the bar is full, shows the
// last, current and following targets and pays a cup per 10 s; home, or another roll of the roster.
class ChaseModeLosePanel : public framework::BaseUI {
public:
    static constexpr float kCountUpSeconds = 0.5f;
    static constexpr int kUnlockedBarLimit = 8; // from this many unlocks on the bar stays hidden

    engine::Ref<engine::Text> timePlayedText;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Text> timeToNextUnlockText;
    std::vector<engine::Ref<ChaseModeLosePanelItem>> milestoneItems;
    engine::Ref<engine::GameObject> ProgressBar;
    const shell::SpriteCollection* spriteCollection = nullptr;
    shell::TungTungChaseProfile* profile = nullptr;
    const shell::RawMonsterDataData* monsterData = nullptr;
    float nextMonsterUnlockTime = 0;

    void ShowLosePanel(float totalTimePlayed);
    void SetInfo();
    void OnHome();
    void OnReplay();
    void UnlockMonster(MonsterType monsterType);

    // A fill of `progress` over `required` seconds, 0..1; with nothing required, full exactly when due.
    static float Fill(float progress, float required);

    void OnEnable() override;
    void OnInAnimationStart() override { BaseUI::OnInAnimationStart(); }

private:
    engine::IEnumerator ShowLosePanelSequence(float totalTimePlayed);
    void TakeReferences();
    void CalculateNextMonsterUnlockTime();
    void ProcessMonsterUnlock(float totalProgress);
    void UpdateMilestoneItems(float timePlayed);
    void UpdateTimeToNextUnlock(float additionalTime);
    void DisplayTimePlayed(float timePlayed);
    void AwardCupsForSurvivalTime(float timePlayed);
    void SetFill(float fill);
    bool taken_ = false;
};

} // namespace chase
