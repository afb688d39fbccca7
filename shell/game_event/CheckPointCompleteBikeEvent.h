#pragma once
#include "framework/core/GameEvent.h"

namespace shell {

// A bike checkpoint was saved (nothing listens to it).
class CheckPointCompleteBikeEvent : public framework::GameEvent {
public:
    explicit CheckPointCompleteBikeEvent(int checkpoint) : checkpoint(checkpoint) {}
    int checkpoint;
};

} // namespace shell
