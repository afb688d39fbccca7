#pragma once
#include "shell/manager/GameType.h"

#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace shell {

class WinPanel;

// The store-rating prompt: once per mode before a win (or at a checkpoint), and after a while in the
// craft haven until the player rates well. UI/Canvas/RatingPanel; its object is active from the hub's
// load so that the stored rating is read before the first prompt can be due.
class RatingPanel : public framework::BaseUI {
public:
    static constexpr const char* kRatingKey = "rating";
    static constexpr const char* kRateKeyPrefix = "rate_";
    static constexpr float kStarStep = 0.05f;  // seconds between stars
    static constexpr float kAfterStars = 1.0f; // seconds before the review or the interstitial

    std::vector<engine::Ref<engine::GameObject>> stars;
    float timeShow = 1; // minutes of real time before the craft haven prompt
    int stateShow = 0;  // 1 once the player has rated well
    engine::Tween tweneer;
    engine::Ref<WinPanel> _baseUI;

    // Shows the prompt when due and says so; `baseUI` (may be null) comes back when it closes.
    bool ShowInfo(GameType gameType, WinPanel* baseUI = nullptr);
    void CountDownShowRate();
    void StopShowRate();
    void btRate(bool isRateTrue);
    void btClose();

    void Start() override;

private:
    void HideStars();
    engine::IEnumerator LightStars(bool isRateTrue);
};

} // namespace shell
