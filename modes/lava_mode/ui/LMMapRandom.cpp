/*
 * Deals three different maps with made-up votes and loads the winner. SetInfo opens the panel and
 * calls RandomMap, which gives each card a map, a count and SelectMap as its callback. SelectMap
 * then locks the cards, stores the winning level in the profile and starts loading its scene. The
 * maps list is filled by the vote and read by the next deal, which avoids repeating those cards'
 * maps.
 */
#include "modes/lava_mode/ui/LMMapRandom.h"

#include "modes/lava_mode/data/LMConfig.h"
#include "modes/lava_mode/ui/MapSelector.h"

#include "shell/datas/BuildConstants.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/UIManager.h"
#include "shell/ui/HomePanel.h"
#include "shell/ui/LoadingInGame.h"
#include "shell/ui/PanelSteps.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <array>
#include <string>

namespace lava_mode::LavaMode {

LMMapRandom* LMMapRandom::Current() {
    const auto ui = shell::UIManager::Instance();
    return ui ? dynamic_cast<LMMapRandom*>(ui->_lmRandomMap.get()) : nullptr;
}

void LMMapRandom::Start() {
    // Can be called repeatedly: _bound keeps the back button from getting a second listener.
    if (_bound || !_btnBack) return;
    _btnBack->onClick.AddListener(this, [this] { HidePanel(); });
    _bound = true;
}

void LMMapRandom::SetInfo() {
    Start(); // the back button works from the first deal, even one dealt before the panel's first frame
    Show();
    RandomMap();
}

void LMMapRandom::RandomMap() {
    constexpr int kMaps = LMConfig::kMapCount;
    std::vector<int> excluded;
    // Read before the cards are dealt again, since they still hold their old maps. Cards count
    // from 1 and the draw from 0, hence the -1.
    for (const engine::Ref<MapSelector>& card : maps)
        if (card) excluded.push_back(card->IndexRandomMap() - 1);
    std::array<int, 3> drawn{};
    for (int& index : drawn) {
        // Only three maps are ever excluded before each draw's own, so a free one always remains.
        do {
            index = engine::Random::Range(0, kMaps);
        } while (std::find(excluded.begin(), excluded.end(), index) != excluded.end());
        excluded.push_back(index);
    }
    const int total = std::max(_totalEnemy, 0);
    // The upper bound is exclusive, so + 1 lets one card take all votes. The three counts add up
    // to the total: of 10, a = 4 and b = 5 leave 1.
    const int a = engine::Random::Range(0, total + 1);
    const int b = engine::Random::Range(0, total - a + 1);
    const std::array<int, 3> votes{a, b, total - a - b};
    const std::array<MapSelector*, 3> cards{_map1.get(), _map2.get(), _map3.get()};
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i]) cards[i]->RandomMap(drawn[i], votes[i], [this] { SelectMap(); });
}

void LMMapRandom::SelectMap() {
    shell::PanelSteps::Click();
    maps = {_map1, _map2, _map3};
    // One vote per deal: a second tap must not load the map again.
    for (const engine::Ref<MapSelector>& card : maps)
        if (card) card->SetLocked(true);
    MapSelector* winner = nullptr;
    // The strict comparison lets the earlier card win a tie: 5, 5 and 0 picks the first.
    for (const engine::Ref<MapSelector>& card : maps)
        if (card && (!winner || card->Votes() > winner->Votes())) winner = card.get();
    if (!winner) {
        engine::Debug::LogError("LMMapRandom: the vote has no cards");
        return;
    }
    // The level is a map number from 1 to 8, and the same number completes the scene's name.
    const int level = std::clamp(winner->IndexRandomMap(), 1, LMConfig::kMapCount);
    if (const auto gm = shell::GameManager::Instance(); gm && gm->PlayerProfile) {
        gm->PlayerProfile->LavaModeProfile.Level = level;
        gm->PlayerProfile->LavaModeProfile.Save();
    }
    if (const auto ui = shell::UIManager::Instance(); ui && ui->LoadingInGame)
        ui->LoadingInGame->LoadScene(std::string(shell::BuildConstants::Scenes::kLavaMapPrefix) +
                                     std::to_string(level));
    Hide();
}

// Leaves without a vote: the home panel is refreshed and the profile's level stays as it was.
void LMMapRandom::HidePanel() {
    if (const auto ui = shell::UIManager::Instance(); ui && ui->HomePanel) ui->HomePanel->SetInfo();
    Hide();
}

} // namespace lava_mode::LavaMode
