#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
}

namespace shell {

// Announces an interstitial with a three-second countdown and a gold reward, paid when the ad has
// closed. UI/Canvas/AdsBreakPanel.
class AdsBreakPanel : public framework::BaseUI {
public:
    static constexpr int kCountFrom = 3; // seconds of game time

    engine::Ref<engine::Text> txtAdsBreakTime;
    engine::Ref<engine::Text> txtAdsBreakReward;

    void SetInfo(int reward);

private:
    engine::IEnumerator CountDown(int reward);
};

} // namespace shell
