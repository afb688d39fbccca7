#pragma once
#include "framework/core/GameEvent.h"

namespace prison::Fennick_reskin {

// Event classes of the course that nothing raises and nothing hears; kept so their names exist.
class OutLineEvent : public framework::GameEvent {
public:
    explicit OutLineEvent(bool isEnabled) : isEnabled_(isEnabled) {}
    bool IsEnabled() const { return isEnabled_; }

private:
    bool isEnabled_;
};

class PlayeVideoEvent : public framework::GameEvent {
public:
    explicit PlayeVideoEvent(bool shouldPlay) : shouldPlay_(shouldPlay) {}
    bool ShouldPlay() const { return shouldPlay_; }

private:
    bool shouldPlay_;
};

class SensorEvent : public framework::GameEvent {
public:
    bool state = false;
};

class StartGameEvent : public framework::GameEvent {
public:
    int level = 0;
};

class ItemEvent : public framework::GameEvent {};

} // namespace prison::Fennick_reskin
