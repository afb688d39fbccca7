/*
 * Keeps a switch's visible objects, knob and settings event in step with its state. SetInfo
 * applies a position at once, while Switch changes the state first and leaves the rest to SetInfo
 * when the knob arrives.
 */
#include "shell/ui/BtnSwitchOnOff.h"

#include "shell/game_event/SettingChangeEvent.h"

#include "framework/core/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

namespace shell {

void BtnSwitchOnOff::Start() {
    SetInfo(state);
}

void BtnSwitchOnOff::SetInfo(int newState) {
    // An index outside the list matches no entry, so every position's objects are hidden and the
    // knob stays put.
    for (std::size_t i = 0; i < info.size(); ++i) {
        const bool shown = static_cast<int>(i) == newState;
        if (info[i].bg) info[i].bg->SetActive(shown);
        if (info[i].tx) info[i].tx->SetActive(shown);
    }
    if (newState >= 0 && newState < static_cast<int>(info.size())) {
        if (rectHand) rectHand->SetLocalPosition(info[static_cast<std::size_t>(newState)].positionHand);
    } else {
        engine::Debug::LogWarning("BtnSwitchOnOff: no position {0} on \"{1}\"", newState, gameObject()->name);
    }
    state = newState;
    // Raised on each call, even when the state is unchanged or has no entry, so an extra SetInfo
    // call is not neutral for listeners that flip on it.
    framework::EventManager::Instance().Raise(SettingChangeEvent(_settingType, state));
}

void BtnSwitchOnOff::Switch() {
    state = state == 0 ? 1 : 0;
    const auto index = static_cast<std::size_t>(state);
    // With no knob or no target position there is no movement to wait for, so the state is applied
    // at once.
    if (!rectHand || index >= info.size()) {
        SetInfo(state);
        return;
    }
    // The position's objects and the event follow the knob's arrival, with the state as it is then.
    engine::TweenLocalMove(rectHand.get(), info[index].positionHand, kMoveSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<BtnSwitchOnOff>(this)] {
            // Reads the state on arrival: two quick presses from 0 bring it back to 0, and that is
            // what gets applied.
            if (self) self->SetInfo(self->state);
        });
}

} // namespace shell
