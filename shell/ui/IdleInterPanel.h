#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweener.h"

namespace engine {
class Text;
}

namespace shell {

// The hub's idle interstitial: when nobody taps for `distanceToBreak` seconds it counts 3-2-1 and shows
// an interstitial at once. Armed while the home screen is up. UI/Canvas/IdleInterPanel.
class IdleInterPanel : public framework::BaseUI {
public:
    static constexpr int kShowAt = 3; // the count at which the panel appears

    engine::Ref<engine::Text> txCoolDown;
    int distanceToBreak = 10; // seconds of game time
    engine::Tweener tweener;
    bool isCoolDown = false;

    void SetInfo();
    void Close();
    // Kills the running count and starts a fresh one (also what a tap does).
    void RestartCountDown();

    void Update() override;

private:
    void Tick(int value);
};

} // namespace shell
