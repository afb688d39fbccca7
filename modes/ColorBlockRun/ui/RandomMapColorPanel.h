#pragma once
#include "modes/ColorBlockRun/data/LevelTables.h"

#include "shell/manager/BlockMode.h"

#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace ColorBlockRun {

class MapColorRandomItem;

// The level roulette: a strip of level pictures that spins, stops on item 7 and loads that level's
// variant; the variants take turns, the track first. UI/Canvas/randomMapColorPanel.
class RandomMapColorPanel : public framework::BaseUI {
public:
    // --- authored
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contentContainer;
    std::vector<engine::Ref<MapColorRandomItem>> mapItems;
    float scrollDuration = 2;
    float itemSpacing = 200; // one item's slot, interface units

    std::shared_ptr<const ColorBlockRunData> colorBlockRunData;
    std::shared_ptr<const ColorDropData> colorDropData;
    static inline shell::BlockMode lastSelectedMode = shell::BlockMode::none; // for the application's life
    static constexpr int TARGET_ITEM_INDEX = 7;
    static constexpr float kSettleSeconds = 0.5f, kPulseSeconds = 0.3f, kHoldSeconds = 2;

    // Opens the roulette; the argument is not read: the variant follows the turns.
    void SetInfo(shell::BlockMode mode);
    // The normalised scroll position that centres the item in the view; 0 when the content is no wider.
    float CalculateNormalizedPosition(int itemIndex) const;

    void Start() override;

private:
    // False when a table is missing or empty.
    bool InitializeRandomItems();
    engine::IEnumerator StartRandomSelection();
    void GoHome();
};

} // namespace ColorBlockRun
