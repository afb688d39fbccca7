/*
 * Runs a repeating countdown that ends in an interstitial unless a press restarts it. SetInfo arms
 * it and Close disarms it; in between, Update watches for presses and the tween feeds whole
 * numbers to Tick, which shows the panel and the digits near the end.
 */
#include "shell/ui/IdleInterPanel.h"

#include "shell/ui/PanelSteps.h"

#include "framework/ads/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace shell {
namespace {

// Reacts to the start of a press, so a finger held down does not keep restarting the count.
bool PrimaryPointerPressed() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    for (const engine::Touch& t : engine::Input::touches())
        if (t.phase == engine::TouchPhase::Began) return true;
    return false;
}

} // namespace

void IdleInterPanel::SetInfo() {
    isCoolDown = true;
    RestartCountDown();
}

void IdleInterPanel::Close() {
    isCoolDown = false;
    if (tweener) tweener.Kill();
    Hide();
}

void IdleInterPanel::Update() {
    if (isCoolDown && PrimaryPointerPressed()) RestartCountDown();
}

void IdleInterPanel::RestartCountDown() {
    if (tweener) tweener.Kill();
    if (IsVisible()) Hide();
    if (txCoolDown) txCoolDown->gameObject()->SetActive(false);
    // Linear easing over as many seconds as there are counts gives about one count a second: from
    // 10, the 3 comes after roughly 7 seconds. SetLink ties the tween to this panel, which the
    // callback captures.
    tweener = engine::Tweens::Int(distanceToBreak, 0, static_cast<float>(distanceToBreak),
                                  [this](int value) { Tick(value); })
                  .SetEase(engine::Ease::Linear)
                  .SetLink(this);
}

void IdleInterPanel::Tick(int value) {
    if (!isCoolDown || value > kShowAt) return;
    if (value == kShowAt && !IsVisible()) Show();
    if (txCoolDown) {
        txCoolDown->gameObject()->SetActive(true);
        txCoolDown->SetText(std::to_string(value));
    }
    if (value == 0) {
        engine::Debug::Log("show inter idle");
        if (auto ads = framework::AdManager::Instance()) ads->ShowInterNow("idle_inter");
        // Starts the next round, so interstitials repeat for as long as the panel is armed and
        // nobody presses.
        RestartCountDown();
    }
}

} // namespace shell
