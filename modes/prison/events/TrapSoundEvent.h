#pragma once
#include "framework/core/GameEvent.h"

namespace prison::Fennick_reskin {

// Switches the looping traps' sound. Heard by the looping traps; nothing raises it.
class TrapSoundEvent : public framework::GameEvent {
public:
    explicit TrapSoundEvent(bool enableSound) : enableSound_(enableSound) {}
    bool EnableSound() const { return enableSound_; }

private:
    bool enableSound_;
};

} // namespace prison::Fennick_reskin
