#pragma once
#include "shell/datas/MonsterType.h"

#include "framework/ui/BaseUI.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <map>
#include <vector>

namespace shell {
class RawMonsterDataData;
class SpriteCollection;
} // namespace shell

namespace chase {

using shell::MonsterType;
class ChaseModeMonsterPanel;

// One 3D preview slot of the roster: one figure per monster, entry i showing monster i.
class BotPreview : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> botPreview;
    std::map<MonsterType, engine::Ref<engine::GameObject>> monsterPreviewMap;

    // Maps the figures to their monsters and hides them; the builder calls it once they are made.
    void MapPreviews();
    void ShowPreview(MonsterType monsterType);
    void ClearPreviews();
    void Awake() override { MapPreviews(); }
};

// A silhouette card of the reveal.
class ChasModeMonsterItemUnknown : public engine::Behaviour {
public:
    engine::Ref<engine::Image> unKnownMonsterIcon;
    const shell::SpriteCollection* spriteCollection = nullptr;

    void SetInfo(MonsterType monsterType);
    void OnEnable() override;

private:
    bool taken_ = false;
};

// A real card of the roster: the monster's picture, name and rarity, and its re-roll for a rewarded ad.
class ChaseModeMonsterItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> monsterImg;
    engine::Ref<engine::Text> monsterName, rariTy;
    const shell::SpriteCollection* spriteCollection = nullptr;
    const shell::RawMonsterDataData* monsterData = nullptr;
    engine::Ref<ChaseModeMonsterPanel> monsterPanel;
    engine::Ref<BotPreview> botPreview;

    void SetInfo(MonsterType monsterType);
    void ChangeMonster();
    void ReRandoMonster();
    void OnEnable() override;

private:
    void TakeReferences();
    bool taken_ = false;
};

// The roster screen before every chase round (UIManager.chaseModeMonsterPanel): a 2.5 s slot-machine reveal
// of three monsters of the unlocked set, a Legendary one in the middle when there is one; re-rolls for
// rewarded ads; Continue opens the map selection.
class ChaseModeMonsterPanel : public framework::BaseUI {
public:
    static constexpr const char* FIRST_GAME_KEY = "IsFirstGame";
    static constexpr const char* UNLOCKED_MONSTERS_KEY = "UnlockedMonsters";
    static constexpr float kShuffleSeconds = 2.0f, kShuffleStep = 0.1f, kSettleSeconds = 0.5f;

    std::vector<engine::Ref<ChaseModeMonsterItem>> monsterItems;
    std::vector<engine::Ref<ChasModeMonsterItemUnknown>> unknownsItem;
    engine::Ref<engine::GameObject> monsterItemHolder, unknownItemHolder;
    std::vector<engine::Ref<BotPreview>> botPreviews;
    const shell::RawMonsterDataData* monsterData = nullptr;
    engine::Ref<engine::Button> _btnChangeAll, _btnContinue;

    // The current roll, card i at position i: GameManager.selectedMonsters itself (null without a manager).
    static std::vector<MonsterType>* SelectedMonsters();
    static std::vector<MonsterType> GetSelectedMonsters();

    void SetInfo();
    void Continue();
    void Rerandomize();
    void GoBackHome();

    // The roster's rows unlocked from the start in row order, then the profile's unlocks; no repeats.
    static std::vector<MonsterType> GetUnlockedMonsterTypes();
    // The roll: a Legendary monster in the middle when there is one, the rest at random.
    std::vector<MonsterType> SelectRandomMonsters(const std::vector<MonsterType>& monsters, int count);

private:
    engine::IEnumerator CycleUnknownMonsters();
    void RerollAll();
    void SetButtons(bool on);
    static void SaveUnlockedMonsters(const std::vector<MonsterType>& unlockedMonsters);
};

} // namespace chase
