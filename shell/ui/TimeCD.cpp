/*
 * Runs a timed radial fill that starts in SetInfo, drains once per frame in CountDown and ends in
 * Complete, which hides the widget and signals listeners. Reset and disabling lead to the same end
 * early. Set isCountDown before calling SetInfo, which reads it once.
 */
#include "shell/ui/TimeCD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace shell {

void TimeCD::SetInfo(float seconds) {
    countdownTime = seconds;
    timeRemaining = seconds;
    gameObject()->SetActive(true);
    if (!isCountDown) {
        if (img) img->SetFillAmount(1);
        return;
    }
    // A restart replaces the running loop; two loops would both subtract from timeRemaining and
    // drain it at double speed.
    if (routine_.IsRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(CountDown());
}

engine::IEnumerator TimeCD::CountDown() {
    if (rewardIcon) rewardIcon->SetActive(false);
    while (timeRemaining > 0) {
        // The share of time left: 6 of 15 seconds gives a fill of 0.4. The test avoids dividing by
        // a zero duration.
        if (img) img->SetFillAmount(countdownTime > 0 ? timeRemaining / countdownTime : 0.f);
        co_await engine::NextFrame;
        timeRemaining -= engine::Time::deltaTime();
    }
    Complete();
}

void TimeCD::Complete() {
    if (img) img->SetFillAmount(1);
    if (rewardIcon) rewardIcon->SetActive(true);
    // Hiding runs OnDisable; the completion it would start again is this one.
    completing_ = true;
    gameObject()->SetActive(false);
    completing_ = false;
    // Signalled last, when the widget is already hidden and the guard is down again.
    completed.Invoke();
}

void TimeCD::Reset() {
    if (routine_.IsRunning()) StopCoroutine(routine_);
    routine_ = {};
    Complete();
    // Overrides the full ring Complete has just set: a countdown that ran out leaves 1, a reset
    // leaves 0.
    if (img) img->SetFillAmount(0);
}

void TimeCD::OnDisable() {
    if (!completing_) Reset();
}

} // namespace shell
