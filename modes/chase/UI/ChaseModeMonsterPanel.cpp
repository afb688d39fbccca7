/*
 * Runs the roster step before a chase round. SetInfo checks the wired cards and starts
 * CycleUnknownMonsters, which fixes the roll first, plays silhouettes over it, then fills the real
 * cards and preview slots. The roll lives in GameManager's selectedMonsters, so a single card's
 * re-roll, a full re-roll and outside readers work on the same list. Card, preview slot and roll
 * entry are tied together only by having the same index, so the three lists must keep the same
 * order. Continue hands over to the map selection, and GoBackHome returns to the home panel.
 */
#include "modes/chase/UI/ChaseModeMonsterPanel.h"

#include "modes/chase/ChasePlay.h"
#include "modes/chase/MapTungTungController.h"
#include "modes/chase/UI/ChaseModeMapSelection.h"

#include "shell/datas/RawMonsterDataData.h"
#include "shell/datas/SpriteCollection.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/HomePanel.h"
#include "shell/ui/PanelSteps.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"

#include <algorithm>
#include <optional>
#include <string>

namespace chase {
namespace {

// The list must not be empty, since the drawn index is used without a check; each caller tests the
// size first.
template <class T> T Draw(const std::vector<T>& from) {
    return from[engine::Random::Range(0, static_cast<int>(from.size()))];
}

// SetInfo turns the holder on, and both ways out of the roster, Continue and GoBackHome, turn it
// off again.
void SetBotHolder(bool on) {
    if (const auto c = shell::GameController::Instance(); c && c->BotHolder) c->BotHolder->SetActive(on);
}

// The cast gives null when the UIManager holds no panel or one of another type, so callers test
// one pointer for both cases.
ChaseModeMonsterPanel* RosterPanel() {
    const auto ui = shell::UIManager::Instance();
    return ui ? dynamic_cast<ChaseModeMonsterPanel*>(ui->chaseModeMonsterPanel.get()) : nullptr;
}

engine::Color RarityColor(shell::RarityType rarity) {
    switch (rarity) {
    case shell::RarityType::Rare:
        return {0, 196 / 255.f, 1, 1};
    case shell::RarityType::Epic:
        return {1, 103 / 255.f, 245 / 255.f, 1};
    case shell::RarityType::Legendary:
        return {1, 196 / 255.f, 36 / 255.f, 1};
    }
    return engine::Color::white();
}

// Must list the same rarities as RarityColor's cases. A rarity added there but not here would
// still be drawn white, because the card asks this function first.
bool KnownRarity(shell::RarityType rarity) {
    return rarity == shell::RarityType::Rare || rarity == shell::RarityType::Epic ||
           rarity == shell::RarityType::Legendary;
}

} // namespace

// --- preview slot

void BotPreview::MapPreviews() {
    // Clearing first lets the builder and Awake both call this: the second call rebuilds the same
    // map. Each call also hides the mapped figures, so a preview on show needs another ShowPreview
    // afterwards.
    monsterPreviewMap.clear();
    // The smaller of the two sizes keeps the index inside the list and the cast inside the monster
    // values: with 5 figures and 8 monster types, only types 0 to 4 get a figure.
    const int n = std::min(static_cast<int>(botPreview.size()), shell::kMonsterTypeCount);
    for (int i = 0; i < n; ++i) {
        monsterPreviewMap[static_cast<MonsterType>(i)] = botPreview[i];
        if (botPreview[i]) botPreview[i]->SetActive(false);
    }
}

void BotPreview::ClearPreviews() {
    // Walks the full list and not the map, so figures beyond the last monster type are hidden as
    // well.
    for (const engine::Ref<engine::GameObject>& go : botPreview)
        if (go) go->SetActive(false);
}

void BotPreview::ShowPreview(MonsterType monsterType) {
    // Hiding comes before the lookup, so a monster without a figure leaves the slot empty instead
    // of showing the previous one.
    ClearPreviews();
    const auto it = monsterPreviewMap.find(monsterType);
    if (it == monsterPreviewMap.end() || !it->second) {
        engine::Debug::Log("BotPreview: No preview found for MonsterType {0}",
                           std::string(shell::EnumName(monsterType)));
        return;
    }
    it->second->SetActive(true);
}

// --- silhouette card

void ChasModeMonsterItemUnknown::OnEnable() {
    // The lookup runs on the first enable only; the shuffle and the holder switch these cards on
    // and off, and later enables return here.
    if (taken_) return;
    taken_ = true;
    const auto manager = shell::GameManager::Instance();
    if (!manager) {
        engine::Debug::LogError("ChasModeMonsterItemUnknown: SpriteCollection not found in GameManager.");
        return;
    }
    spriteCollection = &manager->SpriteCollection;
}

void ChasModeMonsterItemUnknown::SetInfo(MonsterType monsterType) {
    const auto* icons = spriteCollection ? &spriteCollection->UnKnownMonsterIcons : nullptr;
    // The empty iterator only gives both branches one type. It is not compared with anything,
    // because the test on icons comes first in the next condition.
    const auto it = icons ? icons->find(monsterType) : decltype(icons->end()){};
    if (!icons || it == icons->end() || it->second.empty()) {
        engine::Debug::LogWarning("ChasModeMonsterItemUnknown: No unknown icon for MonsterType {0}",
                                  std::string(shell::EnumName(monsterType)));
        // A monster without a silhouette hides the card, and the next call with a known one shows
        // it again, so during the shuffle the gap lasts one step.
        gameObject()->SetActive(false);
        return;
    }
    if (unKnownMonsterIcon) unKnownMonsterIcon->SetSprite(std::string_view(it->second));
    gameObject()->SetActive(true);
}

// --- real card

void ChaseModeMonsterItem::OnEnable() {
    TakeReferences();
}

// Called from OnEnable and again at the start of SetInfo and ReRandoMonster, so the card has its
// references whichever of them comes first. The flag makes the later calls free.
void ChaseModeMonsterItem::TakeReferences() {
    if (taken_) return;
    taken_ = true;
    if (const auto manager = shell::GameManager::Instance()) {
        spriteCollection = &manager->SpriteCollection;
        monsterData = &manager->rawMonsterData;
    }
    monsterPanel = RosterPanel();
    if (monsterPanel) {
        const auto& items = monsterPanel->monsterItems;
        // The card finds its own place in the panel's list and takes the preview slot with the
        // same index: card 2 gets botPreviews[2]. A card that is not in the list gets no slot
        // here.
        const auto at =
            std::find_if(items.begin(), items.end(),
                         [this](const engine::Ref<ChaseModeMonsterItem>& i) { return i.get() == this; });
        const auto index = static_cast<std::size_t>(at - items.begin());
        if (at != items.end() && index < monsterPanel->botPreviews.size())
            botPreview = monsterPanel->botPreviews[index];
    }
    if (!spriteCollection || !monsterData || !monsterPanel || !botPreview)
        engine::Debug::LogError("ChaseModeMonsterItem: Missing spriteCollection={0}, monsterData={1}, "
                                "monsterPanel={2}, botPreview={3}",
                                spriteCollection != nullptr, monsterData != nullptr,
                                static_cast<bool>(monsterPanel), static_cast<bool>(botPreview));
}

void ChaseModeMonsterItem::SetInfo(MonsterType monsterType) {
    TakeReferences();
    const shell::RawMonsterData* row = monsterData ? monsterData->Find(monsterType) : nullptr;
    if (!row) {
        engine::Debug::LogWarning("ChaseModeMonsterItem: No data found for MonsterType {0}",
                                  std::string(shell::EnumName(monsterType)));
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const shell::SpriteRef icon =
        spriteCollection ? spriteCollection->GetSprite(monsterType) : shell::SpriteRef();
    // A missing icon is only logged: the card stays visible with its name and rarity, and the
    // image keeps the sprite it had.
    if (!icon.empty()) {
        if (monsterImg) monsterImg->SetSprite(std::string_view(icon));
    } else {
        engine::Debug::LogWarning("ChaseModeMonsterItem: No icon for MonsterType {0}",
                                  std::string(shell::EnumName(monsterType)));
    }
    if (monsterName) monsterName->SetText(row->Name);
    if (rariTy) rariTy->SetText(std::string(shell::EnumName(row->RarityType)));
    // A known rarity colours the rarity text and leaves the name's colour alone. The other branch
    // resets both texts to white, so the rarity text does not keep the colour of an earlier
    // monster.
    if (KnownRarity(row->RarityType)) {
        if (rariTy) rariTy->SetColor(RarityColor(row->RarityType));
    } else {
        if (monsterName) monsterName->SetColor(engine::Color::white());
        if (rariTy) rariTy->SetColor(engine::Color::white());
    }
}

void ChaseModeMonsterItem::ChangeMonster() {
    shell::PanelSteps::ShowRewarded(this, &ChaseModeMonsterItem::ReRandoMonster, "reward_random_monster");
}

// The card's own monster may come again; the other two cards' monsters may not.
void ChaseModeMonsterItem::ReRandoMonster() {
    // Works on one card and leaves the others as they are. All the checks come before the first
    // change, so an early return keeps the card, its preview and the roll in step.
    TakeReferences();
    if (!monsterPanel || !monsterData || !botPreview) {
        engine::Debug::LogError("ChaseModeMonsterItem: Required components are null.");
        return;
    }
    const std::vector<MonsterType> unlocked = ChaseModeMonsterPanel::GetUnlockedMonsterTypes();
    if (unlocked.empty()) {
        engine::Debug::LogWarning("ChaseModeMonsterItem: No unlocked monsters available.");
        return;
    }
    const auto& items = monsterPanel->monsterItems;
    // Equals the list size when the card is not found; the range test before the write-back then
    // keeps it out of a roll that is no longer than the list.
    const int position = static_cast<int>(
        std::find_if(items.begin(), items.end(),
                     [this](const engine::Ref<ChaseModeMonsterItem>& i) { return i.get() == this; }) -
        items.begin());
    std::vector<MonsterType>* roll = ChaseModeMonsterPanel::SelectedMonsters();
    std::vector<MonsterType> candidates;
    for (MonsterType t : unlocked) {
        // Looks up where the roll holds this monster. With roll {A, B, C}, unlocked {A, B, C, D}
        // and this card at position 1, A and C are dropped and the candidates are {B, D}. Without
        // a roll, each unlocked monster is a candidate.
        const auto first = roll ? std::find(roll->begin(), roll->end(), t) : decltype(roll->end()){};
        if (!roll || first == roll->end() || first - roll->begin() == position) candidates.push_back(t);
    }
    if (candidates.empty()) {
        engine::Debug::LogWarning("ChaseModeMonsterItem: No available monsters to change to.");
        return;
    }
    const MonsterType pick = Draw(candidates);
    SetInfo(pick);
    botPreview->ClearPreviews();
    botPreview->ShowPreview(pick);
    // Writes into the shared list itself, so the next card's re-roll leaves this new monster out.
    if (roll && position < static_cast<int>(roll->size())) (*roll)[position] = pick;
}

// --- the panel

std::vector<MonsterType>* ChaseModeMonsterPanel::SelectedMonsters() {
    // Gives the manager's own list and no copy: a change made through the pointer changes the roll
    // for its other readers. Use GetSelectedMonsters for a snapshot.
    const auto manager = shell::GameManager::Instance();
    return manager ? &manager->selectedMonsters : nullptr;
}

std::vector<MonsterType> ChaseModeMonsterPanel::GetSelectedMonsters() {
    const std::vector<MonsterType>* roll = SelectedMonsters();
    return roll ? *roll : std::vector<MonsterType>{};
}

std::vector<MonsterType> ChaseModeMonsterPanel::GetUnlockedMonsterTypes() {
    return UnlockedMonsterSet();
}

void ChaseModeMonsterPanel::SetInfo() {
    const auto manager = shell::GameManager::Instance();
    monsterData = manager ? &manager->rawMonsterData : nullptr;
    if (!monsterData) {
        engine::Debug::LogError("ChaseModeMonsterPanel: monsterData is null.");
        return;
    }
    // The reveal indexes monsterItems and botPreviews up to 2 without checking their sizes, so the
    // exact counts are enforced here, before anything is shown.
    if (monsterItems.size() != 3 || unknownsItem.size() != 3) {
        engine::Debug::LogError(
            "ChaseModeMonsterPanel: monsterItems.Count={0}, unknownsItem.Count={1}. Need exactly 3 each.",
            monsterItems.size(), unknownsItem.size());
        return;
    }
    if (botPreviews.size() != 3) {
        engine::Debug::LogError("ChaseModeMonsterPanel: botPreviews.Count={0}. Need exactly 3.",
                                botPreviews.size());
        return;
    }
    Show();
    SetBotHolder(true);
    // Ends a reveal still in progress; two at once would overwrite each other's silhouettes and
    // roll.
    StopAllCoroutines();
    StartCoroutine(CycleUnknownMonsters());
}

void ChaseModeMonsterPanel::SetButtons(bool on) {
    if (_btnChangeAll) _btnChangeAll->SetInteractable(on);
    if (_btnContinue) _btnContinue->SetInteractable(on);
}

engine::IEnumerator ChaseModeMonsterPanel::CycleUnknownMonsters() {
    // Both buttons stay off until the cards are filled, so Continue cannot leave in the middle of
    // a reveal and a full re-roll cannot restart it.
    SetButtons(false);
    if (unknownItemHolder) unknownItemHolder->SetActive(true);
    if (monsterItemHolder) monsterItemHolder->SetActive(false);
    const std::vector<MonsterType> unlocked = GetUnlockedMonsterTypes();
    if (unlocked.size() < 3) {
        engine::Debug::LogWarning("ChaseModeMonsterPanel: Only {0} unlocked monsters found, need 3.",
                                  unlocked.size());
        co_return;
    }
    // The result is drawn before the animation and is already in the shared roll from here on; the
    // shuffle only decides which silhouettes are seen meanwhile.
    const std::vector<MonsterType> roll = SelectRandomMonsters(unlocked, 3);
    std::optional<MonsterType> forced;
    if (const auto map = MapTungTungController::Instance()) forced = map->forcedMonsterType;
    // A float accumulator, as authored: exactly 20 steps of 0.1 s.
    for (float elapsed = 0; elapsed < kShuffleSeconds; elapsed += kShuffleStep) {
        for (std::size_t i = 0; i < unknownsItem.size(); ++i) {
            // A slot that rolled the map's forced monster shows that silhouette through the whole
            // shuffle, while the others change at each step. The draws are independent, so two
            // slots may show the same monster for a moment.
            const bool hold = forced && i < roll.size() && roll[i] == *forced;
            if (unknownsItem[i]) unknownsItem[i]->SetInfo(hold ? *forced : Draw(unlocked));
        }
        co_await engine::WaitForSeconds(kShuffleStep);
    }
    // The last shuffle step left random silhouettes, so the rolled ones are set now and stay up
    // for the settle time before the real cards replace them.
    for (std::size_t i = 0; i < unknownsItem.size() && i < roll.size(); ++i)
        if (unknownsItem[i]) unknownsItem[i]->SetInfo(roll[i]);
    co_await engine::WaitForSeconds(kSettleSeconds);
    if (unknownItemHolder) unknownItemHolder->SetActive(false);
    // The holder goes on before the cards are filled, so they are set up under an active parent.
    if (monsterItemHolder) monsterItemHolder->SetActive(true);
    for (std::size_t i = 0; i < 3 && i < roll.size(); ++i) {
        if (monsterItems[i]) monsterItems[i]->SetInfo(roll[i]);
        if (botPreviews[i]) {
            botPreviews[i]->ClearPreviews();
            botPreviews[i]->ShowPreview(roll[i]);
        }
    }
    SetButtons(true);
    SaveUnlockedMonsters(unlocked);
}

std::vector<MonsterType> ChaseModeMonsterPanel::SelectRandomMonsters(const std::vector<MonsterType>& monsters,
                                                                     int count) {
    const auto manager = shell::GameManager::Instance();
    // The panel's own pointer is set by SetInfo; the manager's table stands in when this is called
    // before that.
    const shell::RawMonsterDataData* rows = monsterData ? monsterData
                                            : manager   ? &manager->rawMonsterData
                                                        : nullptr;
    std::vector<MonsterType> legendary;
    for (MonsterType t : monsters)
        if (const shell::RawMonsterData* row = rows ? rows->Find(t) : nullptr;
            row && row->RarityType == shell::RarityType::Legendary)
            legendary.push_back(t);
    std::vector<MonsterType> pool = monsters, roll;
    // Moves one entry from the pool to the roll, so a monster is not drawn twice as long as the
    // input holds no repeats.
    const auto take = [&pool, &roll](std::size_t index) {
        roll.push_back(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    };
    // Nothing writes "IsFirstGame", so the forced middle pick stays off unless the store says otherwise.
    std::optional<MonsterType> forced;
    // The forced monster must also be among the given monsters. That keeps a locked one out of the
    // roll and guarantees that the search in the pool below finds something to erase.
    if (const auto map = MapTungTungController::Instance();
        map && map->forcedMonsterType && engine::Prefs::GetInt(FIRST_GAME_KEY, 1) != 1 &&
        std::find(monsters.begin(), monsters.end(), *map->forcedMonsterType) != monsters.end())
        forced = map->forcedMonsterType;
    // The middle monster is chosen first, in this order of preference: the forced one, a random
    // Legendary one, any one from the pool. It sits at index 0 until the swap below.
    if (forced) {
        engine::Debug::Log("ChaseModeMonsterPanel: Forced monster {0} selected for middle slot.",
                           std::string(shell::EnumName(*forced)));
        roll.push_back(*forced);
        pool.erase(std::find(pool.begin(), pool.end(), *forced));
    } else if (!legendary.empty()) {
        const MonsterType middle = Draw(legendary);
        roll.push_back(middle);
        pool.erase(std::find(pool.begin(), pool.end(), middle));
    } else {
        engine::Debug::LogWarning("ChaseModeMonsterPanel: No Legendary monsters available for middle slot.");
        if (!pool.empty()) take(engine::Random::Range(0, static_cast<int>(pool.size())));
    }
    // Ends when the roll is full or the pool runs dry, so a short input gives a short roll and no
    // repeats.
    while (static_cast<int>(roll.size()) < count && !pool.empty())
        take(engine::Random::Range(0, static_cast<int>(pool.size())));
    // Brings the first pick to the middle: {L, a, b} becomes {a, L, b}. With fewer than three
    // entries there is no middle slot, and the order stays as drawn.
    if (roll.size() >= 3)
        std::swap(roll[0], roll[1]);
    else if (static_cast<int>(roll.size()) < count)
        engine::Debug::LogWarning(
            "ChaseModeMonsterPanel: Not enough monsters to fill {0} slots. Selected: {1}", count,
            roll.size());
    // Replaces the whole shared roll, including changes made by single-card re-rolls.
    if (std::vector<MonsterType>* shared = SelectedMonsters()) *shared = roll;
    return roll;
}

void ChaseModeMonsterPanel::SaveUnlockedMonsters(const std::vector<MonsterType>& unlockedMonsters) {
    std::string names;
    // The comma goes in front of each name except the first, so the stored text has none at either
    // end, and an empty list stores an empty string.
    for (MonsterType t : unlockedMonsters)
        names += (names.empty() ? "" : ",") + std::string(shell::EnumName(t));
    engine::Prefs::SetString(UNLOCKED_MONSTERS_KEY, names);
    engine::Prefs::Save();
}

void ChaseModeMonsterPanel::Rerandomize() {
    shell::PanelSteps::ShowRewarded(this, &ChaseModeMonsterPanel::RerollAll, "reward_random_all_monster");
}

void ChaseModeMonsterPanel::RerollAll() {
    // The panel and the bot holder are already on, so only the reveal is started again. It draws
    // from the full unlocked set, and monsters of the previous roll may return.
    StopAllCoroutines();
    StartCoroutine(CycleUnknownMonsters());
}

void ChaseModeMonsterPanel::Continue() {
    // The roll needs no handing over, as it already sits in the manager; the map selection is only
    // told to open.
    Hide();
    SetBotHolder(false);
    const auto ui = shell::UIManager::Instance();
    if (auto* maps = ui ? dynamic_cast<ChaseModeMapSelection*>(ui->chaseModeMapSelection.get()) : nullptr)
        maps->SetInfo();
}

void ChaseModeMonsterPanel::GoBackHome() {
    // The hub is restored before the home panel appears, and the map selection is not opened on
    // this way out.
    Hide();
    RestoreHubAfterRound();
    if (const auto ui = shell::UIManager::Instance(); ui && ui->HomePanel) ui->HomePanel->Show();
    SetBotHolder(false);
}

} // namespace chase
