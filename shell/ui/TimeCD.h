#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace shell {

// The radial countdown of a booster button: shown while a booster runs, hidden with the reward icon back
// when it ends. Disabling the widget ends it too.
class TimeCD : public engine::Behaviour {
public:
    engine::Ref<engine::Image> img;             // the radial fill
    engine::Ref<engine::GameObject> rewardIcon; // offers the booster for an ad while nothing counts
    float timeRemaining = 0;                    // seconds
    engine::Signal<> completed;                 // a countdown ended or was reset
    bool isCountDown = true;                    // false: a full ring that does not count
    float countdownTime = 15;                   // seconds of the current countdown

    void SetInfo(float countdownTime);
    void Reset();
    void OnDisable() override;

private:
    engine::IEnumerator CountDown();
    void Complete();
    engine::Coroutine routine_;
    bool completing_ = false;
};

} // namespace shell
