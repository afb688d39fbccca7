#pragma once
#include "framework/ui/BaseUI.h"

#include <vector>

namespace engine {
class Button;
}

namespace lava_mode::LavaMode {

class MapSelector;

// The map vote (UIManager._lmRandomMap): three cards of three different maps with simulated votes; the
// player's tap adds one and the card with the most votes is loaded.
class LMMapRandom : public framework::BaseUI {
public:
    // --- authored
    int level = 0; // not used
    engine::Ref<MapSelector> _map1, _map2, _map3;
    engine::Ref<engine::Button> _btnBack;
    int _totalEnemy = 10; // simulated voters

    static LMMapRandom* Current();

    void Start() override;

    void SetInfo();
    void RandomMap();
    void SelectMap();
    void HidePanel();

    // The cards of the last vote since the game started; empty before the first vote.
    const std::vector<engine::Ref<MapSelector>>& Maps() const { return maps; }

private:
    std::vector<engine::Ref<MapSelector>> maps;
    bool _bound = false;
};

} // namespace lava_mode::LavaMode
