/*
 * Lets the player choose between two randomly drawn chase maps after a strip of decoy cards has
 * scrolled by. SetInfo shows the panel and starts the strip; when it ends, RandomMap fills the two
 * real cards and play stays locked until one is picked. A picked card reports its number to
 * SetSelectedMap, and OnPlayClicked passes that number on together with the selected monsters.
 * Positions in the configured list count from 0, while card numbers, the selection and the last
 * played map count from 1.
 */
#include "modes/chase/UI/ChaseModeMapSelection.h"

#include "modes/chase/ChasePlay.h"
#include "modes/chase/UI/ChaseModeMonsterPanel.h"

#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/HomePanel.h"
#include "shell/ui/PanelSteps.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"

#include <numeric>

namespace chase {

// Reads the list from the config again on each call. A missing manager or a config of the wrong
// shape gives an empty list, which callers must handle.
std::vector<ChaseMap> ConfiguredChaseMaps() {
    std::vector<ChaseMap> maps;
    const auto manager = shell::GameManager::Instance();
    if (!manager) return maps;
    const auto& config = manager->GameConfig.ChaseConfig;
    if (!config.is_object() || !config.contains("_listMap") || !config["_listMap"].is_array()) return maps;
    for (const auto& entry : config["_listMap"]) {
        ChaseMap map;
        if (entry.is_object()) {
            if (entry.contains("Avt") && entry["Avt"].is_string()) map.Avt = entry["Avt"].get<std::string>();
            if (entry.contains("Name") && entry["Name"].is_string())
                map.Name = entry["Name"].get<std::string>();
        }
        // A malformed entry is still added, with blank fields, because dropping it would shift the
        // numbers of the maps after it.
        maps.push_back(std::move(map));
    }
    return maps;
}

// --- a card

void ChaseModeMapItem::DisplayMap(int indexRandomMap) {
    // List position 0 becomes map number 1. It is stored before the checks, so it changes even
    // when the card cannot be drawn.
    _indexRandomMap = indexRandomMap + 1;
    const auto manager = shell::GameManager::Instance();
    // The conditional yields a temporary, so this is a copy of the config; binding it to the const
    // reference keeps it alive until the method ends.
    const auto& config = manager ? manager->GameConfig.ChaseConfig : nlohmann::ordered_json();
    if (!manager || !config.is_object() || !config.contains("_listMap") || !config["_listMap"].is_array()) {
        engine::Debug::LogError("GameManager or ChaseConfig is not properly initialized!");
        return;
    }
    const std::vector<ChaseMap> maps = ConfiguredChaseMaps();
    if (indexRandomMap < 0 || indexRandomMap >= static_cast<int>(maps.size())) {
        engine::Debug::LogError("Index out of range for ListMap!");
        return;
    }
    const ChaseMap& map = maps[static_cast<std::size_t>(indexRandomMap)];
    if (_avt) {
        if (map.Avt.empty()) engine::Debug::LogWarning("Avatar for map index {0} is null!", indexRandomMap);
        _avt->SetSprite(std::string_view(map.Avt));
    }
    if (_name) _name->SetText(map.Name.empty() ? "Unnamed Map" : map.Name);
    // Cards are reused for new maps, so a highlight from an earlier pick has to go.
    SetHighlight(false);
}

void ChaseModeMapItem::Select() {
    if (_mapSelection) _mapSelection->SetSelectedMap(_indexRandomMap);
}

void ChaseModeMapItem::SetHighlight(bool isSelected) {
    if (_highlightImage) _highlightImage->SetActive(isSelected);
}

// --- the panel

void ChaseModeMapSelection::Start() {
    // A second run would add the listeners again and make one click act twice.
    if (wired_) return;
    wired_ = true;
    if (_btnRerandomize) _btnRerandomize->onClick.AddListener(this, [this] { RerandomizeMaps(); });
    if (_btnPlay) {
        _btnPlay->onClick.AddListener(this, [this] { OnPlayClicked(); });
        _btnPlay->SetInteractable(false);
    }
    for (const engine::Ref<ChaseModeMapItem>& item : fakeMapItems)
        if (item) item->Initialize(this);
    // Select reports through the card's panel pointer and does nothing without one, so the real
    // cards need this before they can be picked.
    if (_mapItem1) _mapItem1->Initialize(this);
    if (_mapItem2) _mapItem2->Initialize(this);
}

void ChaseModeMapSelection::SetInfo() {
    Show();
    RestartStrip();
}

// A new pair while a strip still runs starts a second one beside it, as authored.
void ChaseModeMapSelection::RestartStrip() {
    StartCoroutine(AnimateAndShowMaps());
}

engine::IEnumerator ChaseModeMapSelection::AnimateAndShowMaps() {
    if (FakeMapHolder) FakeMapHolder->SetActive(true);
    if (RealMap) RealMap->SetActive(false);
    SetFakeMapItems();
    if (scrollRect) {
        // The previous run left the strip at its far end, so it has to be rewound before it can
        // scroll again.
        scrollRect->SetHorizontalNormalizedPosition(0);
        engine::Tweener strip = engine::TweenHorizontalNormalizedPos(scrollRect.get(), 1, animationDuration)
                                    .SetEase(engine::Ease::Linear)
                                    .SetLink(this);
        // A strip that is no longer active also ends the wait; testing for completion alone could
        // leave the coroutine waiting forever on a killed tween.
        engine::WaitUntil done([strip] { return !strip.IsActive() || strip.IsComplete(); });
        co_await done;
    } else {
        // Without a scroll view the real cards still appear after the same delay.
        co_await engine::WaitForSeconds(animationDuration);
    }
    if (FakeMapHolder) FakeMapHolder->SetActive(false);
    if (RealMap) RealMap->SetActive(true);
    RandomMap();
    // The old choice belonged to the previous pair; keeping it would let play start a map that is
    // no longer on offer.
    _selectedMapIndex = -1;
    if (_btnPlay) _btnPlay->SetInteractable(false);
}

void ChaseModeMapSelection::SetFakeMapItems() {
    const int n = static_cast<int>(ConfiguredChaseMaps().size());
    // Also keeps the modulo below from dividing by zero.
    if (n == 0) return;
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Fisher-Yates shuffle; the upper bound of Range is exclusive. With three maps, slot 2 swaps
    // with one of 0 to 2, then slot 1 with one of 0 to 1.
    for (int k = n; k >= 2; --k)
        std::swap(order[static_cast<std::size_t>(k - 1)],
                  order[static_cast<std::size_t>(engine::Random::Range(0, k))]);
    for (std::size_t c = 0; c < fakeMapItems.size(); ++c)
        if (fakeMapItems[c]) {
            // The shuffled order repeats when there are more cards than maps: five cards over
            // three maps use positions 0, 1, 2, 0, 1, so equal maps sit three apart.
            fakeMapItems[c]->DisplayMap(order[c % static_cast<std::size_t>(n)]);
            fakeMapItems[c]->SetHighlight(false);
        }
}

void ChaseModeMapSelection::RandomMap() {
    if (!_mapItem1 || !_mapItem2) {
        engine::Debug::LogError("Map items not assigned in ChaseModeMapSelection!");
        return;
    }
    const int n = static_cast<int>(ConfiguredChaseMaps().size());
    if (n < 2) {
        engine::Debug::LogError(
            "ChaseModeMapSelection: Not enough maps available to select (need at least 2).");
        return;
    }
    const auto manager = shell::GameManager::Instance();
    // Without a profile, -1 matches no map number, so nothing is left out below.
    const int last = manager && manager->PlayerProfile
                         ? manager->PlayerProfile->TungTungChaseProfile.LastPlayedMapIndex
                         : -1;
    std::vector<int> candidates;
    // LastPlayedMapIndex counts from 1 and k from 0. With four maps and 2 played last, the
    // candidates are 0, 2 and 3.
    for (int k = 0; k < n; ++k)
        if (k + 1 != last) candidates.push_back(k);
    // Two different cards need two candidates. With two maps and one just played only one is left,
    // so the full list is restored and the last map may come up again.
    if (candidates.size() <= 1) {
        engine::Debug::LogWarning(
            "ChaseModeMapSelection: Not enough maps to avoid last played map, proceeding with all maps.");
        candidates.resize(static_cast<std::size_t>(n));
        std::iota(candidates.begin(), candidates.end(), 0);
    }
    const int first = engine::Random::Range(0, static_cast<int>(candidates.size()));
    _mapItem1->DisplayMap(candidates[static_cast<std::size_t>(first)]);
    // Removed so that the second draw cannot repeat the first; at least one candidate remains
    // because there were two or more.
    candidates.erase(candidates.begin() + first);
    _mapItem2->DisplayMap(
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]);
}

void ChaseModeMapSelection::SetSelectedMap(int index) {
    // This is the card's number counted from 1, the same value IndexRandomMap returns, so
    // comparing the two lights the picked card and clears the other.
    _selectedMapIndex = index;
    if (_btnPlay) _btnPlay->SetInteractable(true);
    for (const engine::Ref<ChaseModeMapItem>* card : {&_mapItem1, &_mapItem2})
        if (*card) (*card)->SetHighlight((*card)->IndexRandomMap() == _selectedMapIndex);
}

void ChaseModeMapSelection::OnPlayClicked() {
    if (_selectedMapIndex < 0) return;
    // If the map cannot be started, the panel stays open with the choice intact.
    if (!PlayMap(_selectedMapIndex, ChaseModeMonsterPanel::GetSelectedMonsters())) return;
    Hide();
}

void ChaseModeMapSelection::RerandomizeMaps() {
    // The new strip is passed along as a callback rather than started here, so the current pair
    // stays until it is called.
    shell::PanelSteps::ShowRewarded(this, &ChaseModeMapSelection::RestartStrip, "reward_random_map");
}

void ChaseModeMapSelection::GoBackHome() {
    Hide();
    RestoreHubAfterRound();
    if (const auto ui = shell::UIManager::Instance(); ui && ui->HomePanel) ui->HomePanel->Show();
}

} // namespace chase
