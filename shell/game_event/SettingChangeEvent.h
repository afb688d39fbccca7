#pragma once
#include "shell/game_event/SettingType.h"

#include "framework/core/GameEvent.h"

namespace shell {

// A settings switch changed (also raised once by each switch when it starts).
class SettingChangeEvent : public framework::GameEvent {
public:
    SettingChangeEvent(SettingType settingType, int value) : settingType(settingType), value(value) {}
    SettingType settingType;
    int value;
};

} // namespace shell
