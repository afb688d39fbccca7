#pragma once
#include "shell/manager/BlockMode.h"
#include "shell/manager/GameType.h"

#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace shell {

// The shared lose panel: retry, a skip for Skarrow, or home, routed by the GameType it was opened with.
// UI/Canvas/LosePanel, hidden between losses.
class LosePanel : public framework::BaseUI {
public:
    static constexpr float kAdDelay = 1; // seconds of game time before the interstitial

    GameType gameType = GameType::None;
    BlockMode blockMode = BlockMode::none; // authored, not read
    engine::Ref<engine::GameObject> btnSkip;

    void SetInfo(GameType _gameType);
    void RetryButton();
    void SkipButton();
    void SettingButton();

private:
    engine::IEnumerator AdAfterLoss();
    void Close();
};

} // namespace shell
